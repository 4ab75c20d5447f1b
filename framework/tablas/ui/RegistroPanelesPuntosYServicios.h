#pragma once

// Registers the panels of the exchange points (82), insurers (91) and
// service roles (64) with the generic code-table card; called once at
// start-up.
void RegistrarPanelesPuntosYServicios();
