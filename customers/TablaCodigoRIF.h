#pragma once

// The tables whose code a tax id may become, each with its code column.
// Windows name one of these; table and column never come from typed text.
enum class TablaCodigoRIF {
  Ninguna,      // nothing is proposed
  Clientes,     // Clientes.idCliente
  Proveedores,  // Proveedores.idProveedor
};
