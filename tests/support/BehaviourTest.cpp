/*
 * Records which test actions run and at what engine time. `Probe` appends its name and the current
 * time to one vector held as a service. Both take functions empty that vector, so a run can be
 * read only once, by one or the other.
 */
#include "support/BehaviourTest.h"

#include <utility>

#include "behaviour/BehaviourTypes.h"
#include "engine/core/Errors.h"
#include "engine/core/Service.h"
#include "engine/core/TypeBuilder.h"
#include "engine/scene/Time.h"
#include "foundation/FoundationTypes.h"

namespace QuilloTools {

class BehaviourTest::Probe : public Actions::Action {
public:
    static void Describe(TypeBuilder<Probe>& type) {
        type.Field("name", &Probe::m_Name);
        type.Field("lasts", &Probe::m_Lasts);
        type.Field("fails", &Probe::m_Fails);
    }

    float duration() const override { return m_Lasts; }

    // Notes the run before it may throw, so a failing probe still shows up among the names.
    void Execute() override {
        Service<std::vector<Run>>().push_back({m_Name, Time::time()});
        if (m_Fails)
            throw Error(m_Name + " failed");
    }

private:
    std::string m_Name;
    float m_Lasts = 0;
    bool m_Fails = false;
};

BehaviourTest::BehaviourTest() {
    RegisterFoundationTypes();
    RegisterBehaviourTypes();
    Register<Probe, Actions::Action>("Probe");
}

Handle<GameObject> BehaviourTest::ShowWith(std::string_view components) {
    return Show(fmt::format(R"({{"name": "Subject", "rect": {{"size": 100}}, "components": [{}]}})", components));
}

std::string BehaviourTest::TakeNames() {
    std::string names;
    for (const Run& run : TakeRuns(0))
        names += run.name;
    return names;
}

std::vector<BehaviourTest::Run> BehaviourTest::TakeRuns(double start) {
    // With `start` 2, a run noted at 2.5 comes back as 0.5.
    std::vector<Run> runs = std::exchange(Service<std::vector<Run>>(), {});
    for (Run& run : runs)
        run.time -= start;
    return runs;
}

} // namespace QuilloTools
