/*
 * Splits a logical name from the outside in: the option after the first semicolon, the way before
 * the first colon, then the place. "serie:/dev/ttyUSB0,9600,N,8,1;escpos" gives destino
 * "/dev/ttyUSB0", linea "9600,N,8,1" and opcion "escpos".
 */
#include "opos/NombreLogicoOPOS.h"

NombreLogicoOPOS NombreLogicoOPOS::Leer(const QString& nombre) {
  NombreLogicoOPOS n;
  QString resto = nombre.trimmed();
  const qsizetype pc = resto.indexOf(u';');
  if (pc >= 0) {
    n.opcion = resto.mid(pc + 1).trimmed();
    resto.truncate(pc);
  }
  const qsizetype dp = resto.indexOf(u':');
  const QString via = (dp >= 0 ? resto.left(dp) : resto).trimmed().toLower();
  const QString lugar = dp >= 0 ? resto.mid(dp + 1).trimmed() : QString();
  if (via == QLatin1String("serie")) {
    const qsizetype coma = lugar.indexOf(u',');
    n.destino = (coma >= 0 ? lugar.left(coma) : lugar).trimmed();
    if (coma >= 0) n.linea = lugar.mid(coma + 1).trimmed();
    if (!n.destino.isEmpty()) n.via = Via::Serie;
  } else if (via == QLatin1String("cups")) {
    n.destino = lugar;
    if (!n.destino.isEmpty()) n.via = Via::ColaCups;
  } else if (via == QLatin1String("teclado") && dp < 0) {
    n.via = Via::Teclado;
  }
  // The option or line may already be filled in when the way proves unknown or its place is empty;
  // starting afresh keeps Ninguna paired with empty fields.
  if (n.via == Via::Ninguna) n = NombreLogicoOPOS{};
  return n;
}

bool NombreLogicoOPOS::ValidoPara(int clase) const {
  switch (clase) {
    case 1:
      return via == Via::Serie;
    case 2:
      return via == Via::Serie || via == Via::ColaCups;
    case 3:
    case 4:
      return via == Via::Serie || via == Via::Teclado;
    default:
      return false;
  }
}
