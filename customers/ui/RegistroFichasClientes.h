#pragma once

// Card 0 (customers) in its three variants, picked from the opener's
// ModoLite and the company's country, and its look-up query.
void RegistrarFichasClientes();
