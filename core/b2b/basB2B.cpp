#include "b2b/basB2B.h"

#include <QMutex>
#include <QVariant>

#include "cifrado/clsEncriptor.h"
#include "clsZelVuzazir.h"
#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"

namespace {
constexpr qint32 kTipoTexto = eCadena;
constexpr qint32 kTipoNumero = eNumerico;
const QString kSeccionAntigua = QStringLiteral("ReportarB2B");

// The old registry value was enciphered; anything that does not decipher
// cleanly is treated as absent, and nothing found leaves the exchange not
// configured (an empty server), never pointed at a guess.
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
  return servidor;
}

QMutex& cerrojoEjecutor() {
  static QMutex m;
  return m;
}

basB2B::EjecutorTransmision& ejecutorRegistrado() {
  static basB2B::EjecutorTransmision e;
  return e;
}

basB2B::EjecutorVentana& ventanaRegistrada() {
  static basB2B::EjecutorVentana e;
  return e;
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

void basB2B::EstablecerEjecutorTransmision(EjecutorTransmision ejecutor) {
  QMutexLocker l(&cerrojoEjecutor());
  ejecutorRegistrado() = std::move(ejecutor);
}

void basB2B::EstablecerEjecutorVentana(EjecutorVentana ejecutor) {
  QMutexLocker l(&cerrojoEjecutor());
  ventanaRegistrada() = std::move(ejecutor);
}

bool basB2B::EjecutarTransmision(bool MostrarVentana, bool DumpearXML, qint32 TipoAccion, const QString& compania,
                                 QString* mensaje) {
  if (mensaje) mensaje->clear();
  if (MostrarVentana) {
    EjecutorVentana v;
    {
      QMutexLocker l(&cerrojoEjecutor());
      v = ventanaRegistrada();
    }
    if (!v) {
      if (mensaje) *mensaje = QStringLiteral("La ventana de progreso de la transmisión no está disponible.");
      return false;
    }
    // The window is on the screen of the person who started the
    // transmission: what the exchange asks while it runs (a server's
    // certificate to accept) is asked of them, not answered alone as a
    // hidden background run answers it.
    const bool desatendido = ServicioMensajes::desatendido();
    ServicioMensajes::establecerDesatendido(false);
    const bool ok = v(DumpearXML, TipoAccion > 0 ? TipoAccion : 0, compania);
    ServicioMensajes::establecerDesatendido(desatendido);
    return ok;
  }
  EjecutorTransmision e;
  {
    QMutexLocker l(&cerrojoEjecutor());
    e = ejecutorRegistrado();
  }
  if (!e) {
    if (mensaje) *mensaje = QStringLiteral("El cliente de intercambio VelmoraWeb no está disponible.");
    return false;
  }
  return e(DumpearXML, TipoAccion > 0 ? TipoAccion : 0, compania);
}
