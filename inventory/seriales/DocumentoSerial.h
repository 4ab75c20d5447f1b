#pragma once
#include <QString>
#include <QtGlobal>

// The kind of document a serial operation serves, coded as the ledger's
// movement type, and the results of a serial's check. The text of a check
// result is string 36923 plus the code (ConsultasDocumento::TextoEstadoSerial).
namespace DocumentoSerial {
enum Tipo : qint32 {
  kEntrada = 0,    // goods entry
  kSalida = 1,     // goods exit
  kVenta = 2,      // sale; its lines with a negative quantity are returns
  kTraslado = 4,   // stock transfer
  kChequeo = 7,    // stock check
};
}  // namespace DocumentoSerial

namespace EstadoSerial {
enum Codigo : qint32 {
  kOK = 0,
  kNoRegistradoEntrada = 1,
  kItemIncorrecto = 2,
  kYaVendido = 3,
  kProcesadoSalida = 4,
  kErrorVerificar = 5,
  kProcesadoEntrada = 6,
  kNoProcesadoVenta = 7,
  kDepositoIncorrecto = 8,
};
}  // namespace EstadoSerial

// What closes a serial's stay (CiclosSeriales.MotivoCiclo).
namespace MotivoCiclo {
enum Codigo : qint32 { kSalida = 1, kVenta = 2, kTraslado = 4 };
}
