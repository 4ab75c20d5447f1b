#include "msr/clsUsuarioMSR.h"

#include "clsDB.h"
#include "mensajes/ServicioMensajes.h"
#include "msr/clsLectorMSR.h"
#include "seguridad/CredencialesUsuario.h"

namespace {
const QString kNoAsociada = QStringLiteral("Esta tarjeta no está asociada a ningún usuario");
const QString kTituloValidacion = QStringLiteral("Error de validación");
const QString kSinConsulta =
    QStringLiteral("No se pudo autenticar usuario, favor intente de nuevo o revise la conexión a la base de datos");
}  // namespace

clsUsuarioMSR::clsUsuarioMSR(std::unique_ptr<clsLectorMSR> lector) : lector_(std::move(lector)) {
  if (!lector_) lector_ = std::make_unique<clsLectorMSR>();
  connect(lector_.get(), &clsLectorMSR::LecturaOK, this, &clsUsuarioMSR::lecturaOK);
  connect(lector_.get(), &clsLectorMSR::LecturaError, this, [this](bool& reintentar) {
    emit ErrorLector();
    reintentar = true;
  });
}

clsUsuarioMSR::~clsUsuarioMSR() = default;

bool clsUsuarioMSR::EstablecerConexion(clsDB& db) {
  db_ = &db;
  conectado_ = db.EstaAbierta();
  return conectado_;
}

void clsUsuarioMSR::EstablecerIdentificacion(Identificacion identificar) { identificar_ = std::move(identificar); }

bool clsUsuarioMSR::Conectado() const { return conectado_ && db_ && db_->EstaAbierta(); }

bool clsUsuarioMSR::HabilitarLectura() {
  if (!Conectado() || !lector_) return false;
  return lector_->EsperarLectura();
}

void clsUsuarioMSR::DeshabilitarLectura() {
  if (lector_) lector_->Limpiar();
}

QString clsUsuarioMSR::ClaveTarjeta(const DatosMSR& datos) {
  for (const QString* c : {&datos.NumeroCuenta, &datos.Track2, &datos.Track1}) {
    const QString t = c->trimmed();
    if (!t.isEmpty()) return t;
  }
  return {};
}

void clsUsuarioMSR::lecturaOK(DatosMSR& datos) {
  // Until the reading is over every swipe is refused: the reader waits for
  // the next one.
  datos.LecturaAceptada = false;
  if (!Conectado()) return;
  const QString clave = ClaveTarjeta(datos);
  // The client's identification may end the dialog that owns this object.
  const QPointer<clsUsuarioMSR> vivo(this);
  const bool terminada = identificar_ ? identificar_(clave) : buscar(clave);
  if (vivo) datos.LecturaAceptada = terminada;
}

bool clsUsuarioMSR::buscar(const QString& clave) {
  QString id;
  QString vendedor;
  bool error = false;
  if (!clave.isEmpty() && CredencialesUsuario(*db_).BuscarUsuarioPorTarjeta(clave, id, vendedor, &error) &&
      !id.isEmpty()) {
    emit UsuarioLeidoMSR(id);
    return true;
  }
  if (error) ServicioMensajes::MsgBox(kSinConsulta, vb::Exclamation, kTituloValidacion);
  else ServicioMensajes::MsgBox(kNoAsociada, vb::Exclamation, kTituloValidacion);
  return false;
}
