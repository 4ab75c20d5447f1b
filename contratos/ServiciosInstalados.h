#pragma once
#include <string>
#include <vector>

// The type names, as written in the code (namespaces included), of every
// service that has an implementation installed in the registry now: what
// the checks of the assembled program compare with the services its
// floors look up.
std::vector<std::string> ServiciosInstalados();
