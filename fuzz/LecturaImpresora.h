#pragma once
class IImpresoraFiscal;

// What a driver reads from its printer with nothing printed: the port
// opened, the information (counters, serial, last Z) read, the error texts
// and the port closed.
class LecturaImpresora {
 public:
  static void Leer(IImpresoraFiscal& impresora);
};
