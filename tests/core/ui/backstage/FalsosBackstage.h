/*
 * Answers the service calls of the code under test from public fields that a test sets, and logs
 * the calls in vectors or counters that it reads afterwards. A service double is reachable through
 * RegistroServicios from its constructor until its destructor withdraws it, so it has to be built
 * before the code that looks it up and kept alive while that code runs. The ribbon double is not
 * registered and only counts calls. The session guard installs no service: it swaps the current
 * user and puts the earlier one back when it leaves scope.
 */
#pragma once
// Stand-ins for the services the backstage pages and the start page call,
// each installing itself for its lifetime and recording what it was asked.
#include <QDateTime>
#include <QSet>
#include <QString>

#include <utility>
#include <vector>

#include "ServicioPrestado.h"
#include "cambios/UsuarioActual.h"
#include "ui/backstage/ICintaActivable.h"
#include "comandos/EstadoComandos.h"
#include "ServiciosCompania.h"
#include "ServiciosFichas.h"
#include "ServiciosImpExp.h"
#include "ServiciosSeguridad.h"
#include "ServiciosServidorWeb.h"
#include "ServiciosSincronizacion.h"

namespace falsos {

// A right is granted when its number and module are in the set (the main
// module is the empty tag).
class Seguridad : public ServiciosSeguridad {
 public:
  struct Pregunta {
    qint32 permiso;
    QString usuario;
    QString modulo;
    bool autorizacion;
    bool mensaje;
  };

  Seguridad() { PrestarServicio<ServiciosSeguridad>(this); }
  ~Seguridad() override { RegistroServicios::Retirar<ServiciosSeguridad>(); }

  // Returns itself so that grants can be chained. Granting the same pair twice stores it once, so
  // a single retirar undoes it.
  Seguridad& conceder(qint32 permiso, const QString& modulo = QString()) {
    concedidos.insert({permiso, modulo});
    return *this;
  }
  void retirar(qint32 permiso, const QString& modulo = QString()) { concedidos.remove({permiso, modulo}); }

  // Logs the question before answering, so refusals are recorded too. The user is logged but plays
  // no part in the answer: after conceder(162), anyone asking for 162 with an empty module is
  // accepted, while 162 with another module is refused.
  bool VerificarPermiso(qint32 permiso, const QString& usuario, const QString& modulo, bool permitirAutorizacion,
                        bool mostrarNegado, QString* autorizadoPor) override {
    preguntas.push_back({permiso, usuario, modulo, permitirAutorizacion, mostrarNegado});
    if (autorizadoPor) autorizadoPor->clear();
    return concedidos.contains({permiso, modulo});
  }
  bool CambiarCredencialesUsuarioActual() override {
    ++cambiosDeClave;
    return true;
  }
  // Stays a null date and time until the test sets reloj.
  QDateTime FechaHoraServidor(bool) override { return reloj; }

  QSet<std::pair<qint32, QString>> concedidos;
  std::vector<Pregunta> preguntas;
  int cambiosDeClave = 0;
  QDateTime reloj;
};

class Fichas : public ServiciosFichas {
 public:
  Fichas() { PrestarServicio<ServiciosFichas>(this); }
  ~Fichas() override { RegistroServicios::Retirar<ServiciosFichas>(); }
  // The number is logged even when abre is false, so a test can tell a card that failed to open
  // from one that was never requested.
  bool AbrirFichaPorNumero(const PeticionFicha& p, QString* clave) override {
    if (clave) clave->clear();
    abiertas.push_back(p.numero);
    return abre;
  }
  std::vector<qint32> abiertas;
  bool abre = true;
};

class Compania : public ServiciosCompania {
 public:
  Compania() { PrestarServicio<ServiciosCompania>(this); }
  ~Compania() override { RegistroServicios::Retirar<ServiciosCompania>(); }
  bool SeleccionarCompaniaSesion(bool permitirPrimera) override {
    elecciones.push_back(permitirPrimera);
    return true;
  }
  std::vector<bool> elecciones;
};

class ImpExp : public ServiciosImpExp {
 public:
  ImpExp() { PrestarServicio<ServiciosImpExp>(this); }
  ~ImpExp() override { RegistroServicios::Retirar<ServiciosImpExp>(); }
  bool VentanaImpExp(const QString& texto, QWidget*) override {
    ventanas.push_back(texto);
    return true;
  }
  std::vector<QString> ventanas;
};

class Nube : public ServiciosSincronizacion {
 public:
  // The answer is fixed here for the object's lifetime; the database passed to EsSQLAzure is
  // ignored.
  explicit Nube(bool azure) : azure_(azure) { PrestarServicio<ServiciosSincronizacion>(this); }
  ~Nube() override { RegistroServicios::Retirar<ServiciosSincronizacion>(); }
  bool EsSQLAzure(clsDB&) override { return azure_; }

 private:
  bool azure_;
};

class ServidorWeb : public ServiciosServidorWeb {
 public:
  ServidorWeb() { PrestarServicio<ServiciosServidorWeb>(this); }
  ~ServidorWeb() override { RegistroServicios::Retirar<ServiciosServidorWeb>(); }
  QString TextoUltimoLoteRecibido() override { return lote; }
  QString TextoSesionActiva() override { return sesion; }
  QString lote;
  QString sesion;
};

class Cinta : public ICintaActivable {
 public:
  void habilitarTodosLosControles() override { ++habilitados; }
  void cerrarBackstage() override { ++cierres; }
  int habilitados = 0;
  int cierres = 0;
};

// The session user for one test, and the activation mode off before and
// after it.
class Sesion {
 public:
  // The earlier user is saved in the initialiser list, before the body replaces it; saving it
  // later would restore the test's own user.
  explicit Sesion(const QString& usuario) : anterior_(UsuarioActual::nombre()) {
    UsuarioActual::establecer(usuario);
    EstadoComandos::establecerModoActivacionPermisos(false);
  }
  ~Sesion() {
    UsuarioActual::establecer(anterior_);
    EstadoComandos::establecerModoActivacionPermisos(false);
  }

 private:
  QString anterior_;
};

}  // namespace falsos
