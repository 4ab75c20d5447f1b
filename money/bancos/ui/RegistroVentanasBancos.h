#pragma once

// Installs the banks' dialogs over what the sales floor and the cash
// registers installed, at start-up (after RegistrarCaja): the parameters
// dialog the bank movement builder asks in, the transfer data of a payment
// and the list of bank movements that already carry a reference.
void RegistrarVentanasBancos();
