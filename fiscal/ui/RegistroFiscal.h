#pragma once

// Registers the fiscal services (the taxpayer identity of each country)
// with the framework, at start-up.
void RegistrarFiscal();
