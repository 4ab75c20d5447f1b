#include "PosteoSesionTraslado.h"

#include "RegistroServicios.h"
#include "ServiciosSeguridad.h"
#include "clsTrasladoMercancia.h"
#include "mercancia/SerialesMercancia.h"

PosteoSesionTraslado::PosteoSesionTraslado(clsDB& db, Opciones opciones) : db_(db), o_(std::move(opciones)) {}

PosteoTraslado::Opciones PosteoSesionTraslado::OpcionesSesion() {
  PosteoTraslado::Opciones o;
  o.contexto = ContextoAjusteSistema::Actual();
  o.ahora = [] { return RegistroServicios::obtener<ServiciosSeguridad>()->FechaHoraServidor(false); };
  return o;
}

bool PosteoSesionTraslado::Revisar(const clsTrasladoMercancia& t, QString& motivo) {
  if (t.Renglones() < 1) {
    motivo = PosteoTraslado::TextoSinRenglones();
    return false;
  }
  // The serial numbers are not part of this installation: a line that
  // needs them cannot move.
  for (qint32 n = 1; n <= t.Renglones(); ++n) {
    const LineaTraslado& l = t.Linea(n);
    if (!l.RequiereSerial) continue;
    motivo = QStringLiteral("El renglón %1 (%2) requiere seriales: ").arg(n).arg(l.idItem) +
             SerialesMercancia::MensajeNoDisponible().left(1).toLower() +
             SerialesMercancia::MensajeNoDisponible().mid(1);
    return false;
  }
  return true;
}

bool PosteoSesionTraslado::Validar(clsTrasladoMercancia& t, RegistroTraslado& encabezado) {
  motivo_.clear();
  renglonError_ = 0;
  if (!Revisar(t, motivo_)) return false;
  PosteoTraslado::Opciones opciones = o_.Posteo ? *o_.Posteo : OpcionesSesion();
  RegistroTraslado registro = encabezado;
  registro.idUsuario = opciones.contexto.Usuario;
  std::vector<RenglonTraslado> renglones = t.RenglonesParaPosteo();
  PosteoTraslado posteo(db_, std::move(opciones));
  if (!posteo.ValidarTraslado(registro, renglones)) {
    motivo_ = posteo.Motivo();
    renglonError_ = posteo.RenglonError();
    if (renglonError_ > 0) t.ErrorRenglonCantidad = renglonError_;
    return false;
  }
  // Committed: the lines take their lots and what was read back.
  t.CompletarCapas();
  t.AdoptarPosteo(renglones);
  encabezado = registro;
  return true;
}
