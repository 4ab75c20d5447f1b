/*
 * Puts in-memory doubles in place of the services the main window asks for, and lets a test script
 * their answers and read back what was asked. The constructor points each double back to this
 * object, hands it to the service registry and resets the process-wide command flags and current
 * user; the destructor withdraws the services and resets again. A test sets the doubles' public
 * fields before acting, then reads the log and the typed records beside it. Withdrawal goes by
 * service type, not by object, so two instances must not overlap.
 */
#pragma once
#include <QString>
#include <QStringList>
#include <QWidget>

#include <deque>
#include <memory>
#include <set>
#include <vector>

#include "ServicioPrestado.h"
#include "cambios/UsuarioActual.h"
#include "comandos/EstadoComandos.h"
#include "IContenidoInicio.h"
#include "ServiciosCompania.h"
#include "ServiciosFichas.h"
#include "ServiciosNube.h"
#include "ServiciosReportes.h"
#include "ServiciosSeguridad.h"
#include "ServiciosVentanasModulos.h"
#include "FabricaContenidoInicio.h"

// Every neighbouring service the main window and its dispatcher call,
// installed for the object's lifetime. Each call is written to one log, in
// order, so a test compares what happened with what should have.
struct VecinosFalsos {
  // Shared by all the doubles, so the order between different services shows too. Calls that
  // merely answer a question, such as a plain permission check, leave no line here.
  QStringList log;

  // The back pointer is null until the outer constructor sets it, and the methods use it
  // unchecked, so a double does not work on its own.
  struct Fichas : ServiciosFichas {
    VecinosFalsos* v = nullptr;
    std::vector<PeticionFicha> peticiones;
    // Runs parallel to peticiones: entry i is the key flag at the moment of request i. It is
    // copied then because the flag is global and may have changed by the time the test looks.
    std::vector<bool> teclaControlAlAbrir;
    bool AbrirFichaPorNumero(const PeticionFicha& p, QString*) override {
      peticiones.push_back(p);
      teclaControlAlAbrir.push_back(EstadoComandos::TeclaControl());
      v->log << QStringLiteral("ficha %1").arg(p.numero);
      return true;
    }
    // Number and fields share one entry: numero 7 with campos 3 gives "listado 7/3".
    bool RevisarFicha(qint32 numero, int campos, QObject*) override {
      v->log << QStringLiteral("listado %1/%2").arg(numero).arg(campos);
      return true;
    }
  } fichas;

  struct Seguridad : ServiciosSeguridad {
    VecinosFalsos* v = nullptr;
    // Matched by permission number alone; the user and module asked about do not change the
    // answer.
    std::set<qint32> negados;
    bool negarTodo = false;
    // While the activation mode is on, a refused right is granted by the
    // offer (as if DEF's password had been typed).
    bool concederEnActivacion = false;
    struct Pregunta {
      qint32 permiso;
      QString usuario, modulo;
      bool autorizacion, mensaje;
    };
    std::vector<Pregunta> preguntas;
    // Users the next logins give; an empty one cancels.
    std::deque<QString> logins;
    // The question is recorded before the answer is worked out, so refused ones appear as well.
    // With 5 in negados and concederEnActivacion set, asking for 5 in activation mode logs "oferta
    // 5" and returns true; outside that mode it returns false and logs nothing.
    bool VerificarPermiso(qint32 p, const QString& u, const QString& m, bool a, bool msg, QString*) override {
      preguntas.push_back({p, u, m, a, msg});
      const bool concedido = !negarTodo && !negados.count(p);
      if (!concedido && concederEnActivacion && EstadoComandos::ModoActivacionPermisos()) {
        v->log << QStringLiteral("oferta %1").arg(p);
        return true;
      }
      return concedido;
    }
    // Takes one name from the front of the queue per call; an exhausted queue counts as a cancel.
    // The current user is set even then, so a cancelled login leaves it empty. With logins {"eva",
    // ""} the first call returns true and the second false.
    bool IniciarSesionUsuario() override {
      const QString u = logins.empty() ? QString() : logins.front();
      if (!logins.empty()) logins.pop_front();
      v->log << QStringLiteral("login ") + u;
      UsuarioActual::establecer(u);
      return !u.isEmpty();
    }
    bool CambiarCredencialesUsuarioActual() override {
      v->log << QStringLiteral("contrasena");
      return true;
    }
  } seguridad;

  struct Ventanas : ServiciosVentanasModulos {
    VecinosFalsos* v = nullptr;
    int hubsCreados = 0;
    // The widget has no parent and no pointer to it is kept here, so the caller has to take
    // ownership. Its object name lets a test find it among the window's children.
    QWidget* CrearPuntoDeVenta() override {
      ++hubsCreados;
      v->log << QStringLiteral("crearPuntoDeVenta");
      auto* w = new QWidget;
      w->setObjectName(QStringLiteral("frmPuntoDeVenta"));
      return w;
    }
    void MostrarVentanaImpresoraFiscal(QWidget*) override { v->log << QStringLiteral("impresoraFiscal"); }
    // The brackets make an empty code visible, as "imei[]". The answer is a fixed false.
    bool VerificarIMEI(QWidget*, const QString& imei) override {
      v->log << QStringLiteral("imei[") + imei + QLatin1Char(']');
      return false;
    }
    void MostrarCFDI(QWidget*) override { v->log << QStringLiteral("cfdi"); }
    void MostrarBrowseServicios(QWidget*) override { v->log << QStringLiteral("browseServicios"); }
    void MostrarMaterialTecnico(QWidget*) override { v->log << QStringLiteral("materialTecnico"); }
    void AgregarEvento(QWidget*) override { v->log << QStringLiteral("agregarEvento"); }
    void ClaveDEFPuntos(QWidget*) override { v->log << QStringLiteral("claveDEFPuntos"); }
    void VentanaConexionesPendientes(QWidget*) override { v->log << QStringLiteral("conexionesPendientes"); }
    void EditarCatalogoWeb(QWidget*) override { v->log << QStringLiteral("catalogoWeb"); }
    void VentanaPedidosWeb(QWidget*) override { v->log << QStringLiteral("pedidosWeb"); }
    void MostrarVentanaClinica(qint32 comando, QWidget*) override {
      v->log << QStringLiteral("clinica %1").arg(comando);
    }
    // The sales the hubs hold on hold, stored nowhere yet.
    qint32 enEspera = 0;
    // Not logged, so asking for the count does not disturb a comparison of the log.
    qint32 VentasEnEsperaPuntoDeVenta(QWidget*) override { return enEspera; }
  } ventanas;

  struct Reportes : ServiciosReportes {
    VecinosFalsos* v = nullptr;
    void LanzadorReporte(QWidget*) override { v->log << QStringLiteral("lanzadorReporte"); }
    void VentanaOpcionesReporte(QWidget*) override { v->log << QStringLiteral("opcionesReporte"); }
  } reportes;

  struct Companias : ServiciosCompania {
    VecinosFalsos* v = nullptr;
    qint32 numero = 1;
    typeDatosCompania datos;
    // What the next choice (or session choice) makes current; empty: nothing changes.
    typeDatosCompania siguiente;
    // siguiente is not used up: later choices select the same company until the test changes it.
    bool SeleccionarCompaniaSesion(bool permitir) override {
      v->log << QStringLiteral("companiaSesion %1").arg(permitir);
      if (!siguiente.idCompania.isEmpty()) datos = siguiente;
      return true;
    }
    // Accepts whatever the arguments say; they are just logged. fija is filled in last, so a
    // percent sign and digit inside it cannot be taken for a placeholder. With siguiente empty the
    // current company's id comes back; otherwise the new one, which DatosCompania reports from
    // then on.
    QString SeleccionarCompania(bool& seAcepto, bool cancelar, bool solo, const QString& fija, QString&) override {
      v->log << QStringLiteral("seleccionarCompania cancelar=%1 solo=%2 fija=[%3]").arg(cancelar).arg(solo).arg(fija);
      seAcepto = true;
      if (!siguiente.idCompania.isEmpty()) datos = siguiente;
      return datos.idCompania;
    }
    qint32 NumeroCompanias() const override { return numero; }
    typeDatosCompania DatosCompania() const override { return datos; }
  } companias;

  struct Nube : ServiciosNube {
    VecinosFalsos* v = nullptr;
    void ComprobarTransmisionAutomatica() override { v->log << QStringLiteral("transmision"); }
  } nube;

  // The start page: counts its refreshes; its text names the count and theme.
  struct Contenido : IContenidoInicio {
    // Set by the factory right after construction, before the page is handed out.
    VecinosFalsos* v = nullptr;
    int refrescos = 0;
    void RefrescarContenido() override {
      ++refrescos;
      v->log << QStringLiteral("refrescar");
    }
    // Before the first refresh the count is 0, so theme 3 gives "pagina 0 tema 3"; after two
    // refreshes it is "pagina 2 tema 3". A stale text therefore shows its age.
    QString CanvasCompleto(qint32 tema) override {
      return QStringLiteral("<b>pagina %1 tema %2</b>").arg(refrescos).arg(tema);
    }
  };
  int contenidosCreados = 0;
  // Not owned: the page belongs to whoever called the factory, and this pointer is not cleared
  // when the page is destroyed. Use it only while that owner lives.
  Contenido* contenido = nullptr;  // the last one made

  VecinosFalsos() {
    // Done before any service is registered, so no call can reach a double without its log.
    fichas.v = seguridad.v = ventanas.v = reportes.v = companias.v = nube.v = this;
    PrestarServicio<ServiciosFichas>(&fichas);
    PrestarServicio<ServiciosSeguridad>(&seguridad);
    PrestarServicio<ServiciosVentanasModulos>(&ventanas);
    PrestarServicio<ServiciosReportes>(&reportes);
    PrestarServicio<ServiciosCompania>(&companias);
    PrestarServicio<ServiciosNube>(&nube);
    // The factory captures this object's address, so it must be withdrawn before the object goes.
    RegistroServicios::Instalar<FabricaContenidoInicio>(
        std::make_shared<FabricaContenidoInicio>([this]() -> std::unique_ptr<IContenidoInicio> {
          auto c = std::make_unique<Contenido>();
          c->v = this;
          // The plain pointer is kept before ownership passes to the caller.
          contenido = c.get();
          ++contenidosCreados;
          return c;
        }));
    reiniciarEstado();
  }
  ~VecinosFalsos() {
    // The destructor's body runs before the members are destroyed, so the registered addresses
    // stay valid until they are withdrawn.
    RegistroServicios::Retirar<ServiciosFichas>();
    RegistroServicios::Retirar<ServiciosSeguridad>();
    RegistroServicios::Retirar<ServiciosVentanasModulos>();
    RegistroServicios::Retirar<ServiciosReportes>();
    RegistroServicios::Retirar<ServiciosCompania>();
    RegistroServicios::Retirar<ServiciosNube>();
    RegistroServicios::Retirar<FabricaContenidoInicio>();
    reiniciarEstado();
  }
  // A copy's doubles would still point at the original's log, and the registry at the original's
  // members.
  VecinosFalsos(const VecinosFalsos&) = delete;
  VecinosFalsos& operator=(const VecinosFalsos&) = delete;

  // Run at both ends of the object's life: a test starts from known flags whatever ran before it,
  // and leaves none of its own behind. The user is "ana" afterwards, not empty.
  static void reiniciarEstado() {
    EstadoComandos::establecerModoListado(false);
    EstadoComandos::establecerTeclaControl(false);
    EstadoComandos::establecerModoActivacionPermisos(false);
    UsuarioActual::establecer(QStringLiteral("ana"));
  }
};
