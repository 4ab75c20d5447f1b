#pragma once

// Installs the serial entry window as the one every line serial collection
// gets (IFabricaVentanaSeriales in the service registry). The program calls
// it once at start-up, after its database and services are up.
void InstalarVentanaSeriales();
