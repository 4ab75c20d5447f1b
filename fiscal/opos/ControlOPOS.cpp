#include "opos/ControlOPOS.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>

#include "opos/CodigosOPOS.h"
#include "perifericos/ISerialPort.h"
#include "perifericos/RutaPuertoSerie.h"

// One lock per physical device, so two programs (or two controls of this
// one) never drive the same port or queue at once.
QString ControlOPOS::RutaCerrojo(const NombreLogicoOPOS& n, int clase) {
  QString clave = QString::number(static_cast<int>(n.via)) + u'|';
  if (n.via == NombreLogicoOPOS::Via::Serie) {
    const QString ruta = RutaPuertoSerie::Resolver(n.destino);
    clave += ruta.isEmpty() ? n.destino : ruta;
  } else {
    clave += n.destino;
  }
  if (n.via == NombreLogicoOPOS::Via::Teclado) clave += u'|' + QString::number(clase);
  const QByteArray h = QCryptographicHash::hash(clave.toUtf8(), QCryptographicHash::Sha1).toHex().left(16);
  return QDir(QDir::tempPath()).filePath(QStringLiteral("velmora-opos-") + QString::fromLatin1(h) +
                                         QStringLiteral(".lock"));
}

ControlOPOS::ControlOPOS(int clase, QString descripcion, FabricaPuerto puertos)
    : clase_(clase), descripcion_(std::move(descripcion)), puertos_(std::move(puertos)) {}

ControlOPOS::~ControlOPOS() {
  if (abierto_) Close();
}

QString ControlOPOS::ServiceObjectDescription() const {
  if (!abierto_) return {};
  switch (nombre_.via) {
    case NombreLogicoOPOS::Via::Serie:
      return QStringLiteral("Velmora, puerto serie ") + nombre_.destino;
    case NombreLogicoOPOS::Via::ColaCups:
      return QStringLiteral("Velmora, cola de impresión ") + nombre_.destino;
    case NombreLogicoOPOS::Via::Teclado:
      return QStringLiteral("Velmora, entrada por teclado");
    case NombreLogicoOPOS::Via::Ninguna:
      break;
  }
  return {};
}

int ControlOPOS::Open(const QString& nombreLogico) {
  if (abierto_) return CodigosOPOS::kIlegal;
  const NombreLogicoOPOS n = NombreLogicoOPOS::Leer(nombreLogico);
  if (!n.ValidoPara(clase_)) return CodigosOPOS::kNoExiste;
  nombre_ = n;
  abierto_ = true;
  return CodigosOPOS::kExito;
}

int ControlOPOS::ClaimDevice(int esperaMs) {
  if (!abierto_) return CodigosOPOS::kCerrado;
  if (reservado_) return CodigosOPOS::kExito;
  auto cerrojo = std::make_unique<QLockFile>(RutaCerrojo(nombre_, clase_));
  // A lock left by a program that ended is taken over at once.
  cerrojo->setStaleLockTime(0);
  if (!cerrojo->tryLock(esperaMs < 0 ? 0 : esperaMs)) {
    if (cerrojo->error() != QLockFile::LockFailedError) return CodigosOPOS::kFalla;
    qint64 pid = 0;
    QString equipo;
    QString programa;
    // Held by another program: claimed; held here (another control of this
    // program) past the wait: the wait ran out.
    if (cerrojo->getLockInfo(&pid, &equipo, &programa) && pid != QCoreApplication::applicationPid())
      return CodigosOPOS::kReservado;
    return CodigosOPOS::kTiempoAgotado;
  }
  if (nombre_.via == NombreLogicoOPOS::Via::Serie) {
    std::unique_ptr<ISerialPort> p = puertos_ ? puertos_() : nullptr;
    if (!p) return CodigosOPOS::kSinServicio;
    if (!p->Abrir(nombre_.destino, nombre_.linea)) {
      const QString ruta = RutaPuertoSerie::Resolver(nombre_.destino);
      return !ruta.isEmpty() && QFileInfo::exists(ruta) ? CodigosOPOS::kDesconectado : CodigosOPOS::kSinHardware;
    }
    puerto_ = std::move(p);
  }
  cerrojo_ = std::move(cerrojo);
  reservado_ = true;
  return CodigosOPOS::kExito;
}

int ControlOPOS::ReleaseDevice() {
  if (!abierto_) return CodigosOPOS::kCerrado;
  if (!reservado_) return CodigosOPOS::kNoReservado;
  habilitado_ = false;
  if (puerto_) puerto_->Cerrar();
  puerto_.reset();
  cerrojo_.reset();
  reservado_ = false;
  return CodigosOPOS::kExito;
}

int ControlOPOS::Close() {
  if (!abierto_) return CodigosOPOS::kCerrado;
  if (reservado_) ReleaseDevice();
  abierto_ = false;
  nombre_ = NombreLogicoOPOS{};
  return CodigosOPOS::kExito;
}

void ControlOPOS::setDeviceEnabled(bool habilitar) {
  if (!reservado_) return;
  habilitado_ = habilitar;
}

int ControlOPOS::Listo() const {
  if (!abierto_) return CodigosOPOS::kCerrado;
  if (!reservado_) return CodigosOPOS::kNoReservado;
  if (!habilitado_) return CodigosOPOS::kDeshabilitado;
  return CodigosOPOS::kExito;
}

int ControlOPOS::EscribirPuerto(const QByteArray& bytes) {
  if (!puerto_) return CodigosOPOS::kIlegal;
  if (bytes.isEmpty()) return CodigosOPOS::kExito;
  return puerto_->Escribir(bytes, kEsperaEscrituraMs) ? CodigosOPOS::kExito : CodigosOPOS::kDesconectado;
}
