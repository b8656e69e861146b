// The graphics driver keeps some memory in its globals. Were it unloaded before the process ends, the leak checker
// would report that memory as lost, so in the tests no library is ever unloaded.
extern "C" int dlclose(void*) {
    return 0;
}
