#pragma once

// Installs the report service in the process: the services the program and
// the other libraries reach the reports through (IServicioReportes,
// ServiciosReportes) and the windows the service shows (VentanasReportes).
void RegistrarReportes();
