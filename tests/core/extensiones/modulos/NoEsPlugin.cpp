// A shared library that is not a Qt plugin at all.
extern "C" __attribute__((visibility("default"))) int velmora_no_es_plugin() { return 1; }
