#pragma once

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "foundation/Framework.h"

namespace GameLogic {

/// The first worksheet of a spreadsheet among the bundles, as an array of records; null when there is none.
Json GetJsonConfig(const std::string& filename);

/// A list of records that a subclass reads from somewhere.
template <class Record>
class BaseConfigReader {
public:
    virtual ~BaseConfigReader() = default;

    virtual void Init(const std::string& /*key*/) {}

    const std::vector<Record>& GetData() const { return data; }
    /// Null outside the list.
    const Record* GetData(int idx) const { return idx >= 0 && idx < GetDataCount() ? &data[idx] : nullptr; }
    int GetDataCount() const { return static_cast<int>(data.size()); }

    void SetData(std::vector<Record> records) { data = std::move(records); }
    void Add(Record record) { data.push_back(std::move(record)); }
    void ClearData() { data = std::vector<Record>(); }

protected:
    std::vector<Record> data;
};

} // namespace GameLogic
