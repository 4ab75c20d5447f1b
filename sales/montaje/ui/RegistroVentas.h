#pragma once

// Registers the sales services with the framework, at start-up.
void RegistrarVentas();
