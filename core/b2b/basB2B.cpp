#include "b2b/basB2B.h"

#include <QSysInfo>
#include <QVariant>

#include "cifrado/clsEncriptor.h"
#include "clsZelVuzazir.h"
#include "clsDB.h"

namespace {
constexpr qint32 kTipoTexto = eCadena;
constexpr qint32 kTipoNumero = eNumerico;
const QString kSeccionAntigua = QStringLiteral("ReportarB2B");

// The old registry value was enciphered; anything that does not decipher
// cleanly is treated as absent.
QString servidorAntiguo(const clsZelVuzazir& zel) {
  QVariant v;
  zel.Registro_GetValor(kSeccionAntigua, QStringLiteral("Servidor"), v, eCadena, QString());
  QString cifrado = v.toString().trimmed();
  QString servidor;
  if (!cifrado.isEmpty()) {
    bool exito = false;
    servidor = clsEncriptor().Decrypt(cifrado, exito).trimmed();
    if (!exito) servidor.clear();
  }
  return servidor.isEmpty() ? QSysInfo::machineHostName() : servidor;
}

qint32 puertoAntiguo(const clsZelVuzazir& zel) {
  QVariant v;
  zel.Registro_GetValor(kSeccionAntigua, QStringLiteral("Puerto"), v, eNumerico, basB2B::kPuertoPredeterminado);
  bool ok = false;
  const qint32 p = v.toInt(&ok);
  return ok ? p : basB2B::kPuertoPredeterminado;
}
}  // namespace

bool basB2B::ObtenerServidorB2B(clsDB& db, const clsZelVuzazir& zel, QString& servidor, qint32& puerto) {
  bool ok = true;
  qint32 tipo = 0;
  qint32 largo = 0;
  QString texto;
  if (db.Get_Variable(VariableServidor(), tipo, texto, largo)) {
    servidor = texto;
  } else {
    servidor = servidorAntiguo(zel);
    ok = EstablecerServidorB2B(db, servidor);
  }
  texto.clear();
  if (db.Get_Variable(VariablePuerto(), tipo, texto, largo)) {
    puerto = largo;
  } else {
    puerto = puertoAntiguo(zel);
    ok = EstablecerPuertoB2B(db, puerto) && ok;
  }
  return ok;
}

bool basB2B::EstablecerServidorB2B(clsDB& db, const QString& direccion) {
  return db.Set_Variable(VariableServidor(), kTipoTexto, direccion.trimmed(), 0);
}

bool basB2B::EstablecerPuertoB2B(clsDB& db, qint32 puerto) {
  return db.Set_Variable(VariablePuerto(), kTipoNumero, QString(), puerto);
}
