#pragma once

// Registers with the options window's page factory the pages of this
// computer's appearance, dedicated mode, point of sale and lines (1, 3, 5,
// 10) and the global pages of documents, services, features, administrator
// account, VAT rates, company logo and e-mail (8, 11 to 16). Calling it again
// registers them again, harmlessly.
void RegistrarPaginasOpcionesGenerales();
