/*
 * Ties a module's lifetime to the application object and lets the module open a user session from
 * an enciphered credentials text. The constructor fixes the process key, makes sure the
 * application exists and counts itself as a holder; the destructor gives that hold back.
 * Authentication checks the key, the user's access and the password in that order, and only then
 * switches the process-wide user and seller and has the company selected.
 */
#include "aplicacion/ConectorModulos.h"

#include <exception>

#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "aplicacion/CredencialesModulo.h"
#include "aplicacion/EstadoAplicacion.h"
#include "cambios/UsuarioActual.h"
#include "cifrado/clsEncriptor.h"
#include "clsZelVuzazir.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"
#include "seguridad/VendedorAsignado.h"

namespace {
QString& clave() {
  static QString k;
  return k;
}

// The session as it was before an attempt, put back unless the attempt
// succeeds: a module whose company choice fails gets no session.
class SesionAnterior {
 public:
  SesionAnterior() : usuario_(UsuarioActual::nombre()), vendedor_(VendedorAsignado::codigo()) {}
  // Also runs when an exception leaves the attempt, so user and seller go back together on each
  // unconfirmed exit.
  ~SesionAnterior() {
    if (confirmada_) return;
    UsuarioActual::establecer(usuario_);
    VendedorAsignado::establecer(vendedor_);
  }
  void confirmar() { confirmada_ = true; }

 private:
  QString usuario_;
  QString vendedor_;
  bool confirmada_ = false;
};
}  // namespace

QString ConectorModulos::ClaveCredencialProceso() {
  // Enciphered on the first call and then reused, so credentials built with the key handed out
  // earlier still compare equal.
  if (clave().isEmpty()) {
    clsZelVuzazir zel;
    clave() = clsEncriptor().Encrypt(zel.NombreProducto());
  }
  return clave();
}

ConectorModulos::ConectorModulos() {
  ClaveCredencialProceso();
  // Counted only after asegurar returns: if it throws, this destructor never runs and a hold taken
  // earlier would never be given back.
  AplicacionActual::asegurar();
  AplicacionActual::agregarTitular();
}

ConectorModulos::~ConectorModulos() {
  // With the process entry and one connector holding, the count goes from 2 to 1 here and the
  // application stays.
  if (AplicacionActual::quitarTitular() == 0) AplicacionActual::liberar();
}

IAplicacion* ConectorModulos::Aplicacion() const {
  if (UsuarioActual::nombre().isEmpty()) return nullptr;
  return AplicacionActual::get();
}

bool ConectorModulos::UsuarioConAcceso(clsDB& db, const clsSQLSyntaxEngine& s, const QString& usuario) {
  clsRecordset rs;
  return db.AbrirRs(rs,
                    QStringLiteral("SELECT idUsuario FROM Usuarios WHERE idUsuario = ") + s.Strg(usuario, false) +
                        QStringLiteral(" AND PermitirAcceso = ") + s.sTrue(),
                    {.avisarError = false}) &&
         !rs.Eof();
}

QString ConectorModulos::VendedorAsignadoDe(clsDB& db, const clsSQLSyntaxEngine& s, const QString& usuario) {
  clsRecordset rs;
  if (!db.AbrirRs(rs, QStringLiteral("SELECT AsignarVendedor FROM Usuarios WHERE idUsuario = ") + s.Strg(usuario, false),
                  {.avisarError = false}) ||
      rs.Eof())
    return {};
  return rs.Texto(QStringLiteral("AsignarVendedor"));
}

QString ConectorModulos::ClaveCredencial() const { return ClaveCredencialProceso(); }

bool ConectorModulos::AutenticarCredencialesModulo(const QString& credenciales) {
  try {
    const std::optional<CredencialesModulo::Partes> p = CredencialesModulo::Leer(credenciales);
    if (!p || p->clave != ClaveCredencialProceso()) return false;

    ::Aplicacion* app = AplicacionActual::get();
    clsDB* db = app ? app->clsDB() : nullptr;
    const clsSQLSyntaxEngine* s = app ? app->clsSQLSyntaxEngine() : nullptr;
    if (!db || !s) return false;

    // An unknown or barred user, or a wrong password: nothing changes.
    if (!UsuarioConAcceso(*db, *s, p->usuario)) return false;
    if (!Servicio<ServiciosSeguridad>()->ComprobarClaveUsuario(p->usuario, p->contrasena)) return false;

    SesionAnterior anterior;
    // Set before the company selection, which therefore runs with the new user and seller already
    // in force.
    UsuarioActual::establecer(p->usuario);
    VendedorAsignado::establecer(VendedorAsignadoDe(*db, *s, p->usuario));

    bool acepto = false;
    QString sede;
    const QString compania = Servicio<ServiciosCompania>()->SeleccionarCompania(acepto, true, false, p->compania, sede);
    // No company code means failure; this return lets anterior restore the earlier session.
    if (compania.isEmpty()) return false;
    anterior.confirmar();
    return true;
  } catch (const std::exception&) {
    // Unwinding has already destroyed anterior by now, so the caller sees a plain refusal.
    return false;
  } catch (...) {
    return false;
  }
}
