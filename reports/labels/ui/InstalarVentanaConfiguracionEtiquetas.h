#pragma once

class clsEtiquetas;

// Gives the label engine its graphic page window: from then on
// VentanaConfiguracionEtiquetas (behind the configuration right) opens
// frmConfiguracionEtiquetas modally over the stored definition (a new one
// when none is stored) and answers whether the user accepted a stored one.
void InstalarVentanaConfiguracionEtiquetas(clsEtiquetas& motor);
