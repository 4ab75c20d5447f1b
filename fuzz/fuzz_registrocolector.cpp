// A data collector's record lines: each line read alone, then the whole
// input spoken to the protocol in pieces, as the port delivers it.
// Under a million runs: each input is read line by line, then spoken to the protocol in pieces of seven bytes.
#include "ApoyoFuzz.h"
#include "PuertoFuzz.h"
#include "enlinea/ProtocoloColector.h"
#include "enlinea/RegistroColector.h"
#include "enlinea/clsAdquisicionColector.h"

#include <QList>

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* datos, size_t tamano) {
  ApoyoFuzz::Preparar();
  const QByteArray bytes = ApoyoFuzz::Bytes(datos, tamano);
  for (const QByteArray& linea : bytes.split('\r')) {
    const auto r = RegistroColector::Leer(linea);
    if (!r) continue;
    // A record's data is the line less three bytes, and an item holds a comma.
    if (r->datos.size() != linea.size() - 3 || (r->conItem && !r->datos.contains(','))) std::abort();
    if (r->secuencia < 0 || r->secuencia > 255) std::abort();
  }
  (void)RegistroColector::LeerCantidad(QString::fromLatin1(bytes));

  PuertoFuzz puerto(QByteArray{});
  clsAdquisicionColector clase(1, 9600);
  ProtocoloColector protocolo(puerto);
  protocolo.SetClase(&clase);
  if (protocolo.IniciarAdquisicion(1, clase.Ajustes())) {
    for (qsizetype i = 0; i < bytes.size(); i += 7) protocolo.HandleInput(bytes.mid(i, 7));
    if (clase.NumeroDatos() > protocolo.Registros()) std::abort();
    protocolo.CerrarPuerto();
  }
  return 0;
}
