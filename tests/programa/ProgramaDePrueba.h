#pragma once
// The assembled program started in a test the way its entry starts it: the
// program's one installation, a new embedded database made from the shipped
// scripts, its first company as the first-company wizard registers it (with
// the DEF password the wizard asks for), DEF logging in through the login
// window, and the main window the entry builds. Whatever the program opens
// afterwards is watched and closed (VigiaVentanas) and every message it
// gives is recorded (MensajesGuionados), so nothing waits for a person.
//
// The program starts once per process, as it does on a workstation: a test
// program runs each of these cases in a process of its own (ctest does);
// a second start in the same process does not reach its login.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <unistd.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "BaseDePruebas.h"
#include "CadenaConexion.h"
#include "CuentaDiaria.h"
#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "IFuenteConexion.h"
#include "InstalacionPrograma.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "ServidorMariaDB.h"
#include "ServiciosFichas.h"
#include "ServiciosNube.h"
#include "VigiaVentanas.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/AplicacionActual.h"
#include "aplicacion/EntradaPrograma.h"
#include "aplicacion/EstadoAplicacion.h"
#include "aplicacion/ui/VentanasArranque.h"
#include "arranque/EjecutorModosLote.h"
#include "arranque/MuteX.h"
#include "busqueda/ConsultaBusqueda.h"
#include "cambios/UsuarioActual.h"
#include "cinta/DefinicionCinta.h"
#include "clsDB.h"
#include "comandos/ContextoVentanaPrincipal.h"
#include "companias/ImpuestosPrimeraCompania.h"
#include "companias/PrimeraCompania.h"
#include "estacion/InstanciaDB.h"
#include "identity/FabricaIdentidadFiscal.h"
#include "intercambio/ui/frmBSConexionVCloud.h"
#include "mensajes/ServicioMensajes.h"
#include "nucleo/Core.h"
#include "seguridad/CredencialesUsuario.h"
#include "seguridad/ui/frmDLGLogin.h"
#include "ui/backstage/ContextoBackstage.h"
#include "ui/backstage/PaginasBackstage.h"
#include "ui/frmMain.h"

// The messages of a session of DEF: the program's warning that DEF is not
// meant for daily work is answered "Sí", as the administrator setting up
// his installation answers it; every other question gets the unattended
// safe answer.
class MensajesDeDEF : public MensajesGuionados {
 public:
  int MsgBox(const QString& texto, int estilo, const QString& titulo) override {
    if (texto.startsWith(QStringLiteral("Está iniciando el sistema como usuario DEF"))) responder(vb::Yes);
    return MensajesGuionados::MsgBox(texto, estilo, titulo);
  }
};

// A setting of the installation kept in the Valores table, as the System
// Options window stores it.
struct AjusteInstalacion {
  const char* variable;
  qint32 tipo;
  qint32 valorLargo;
  const char* valorTexto;
};

// The one connection the connection manager would hand over: the test's
// database file.
class FuenteArchivo : public IFuenteConexion {
 public:
  QString cadena;
  void DatosCompania(const QString&, const QString&, bool, const QString&) override {}
  bool ConexionActual(QString& Nombre, QString& Cadena, QString& Catalogo, bool& remota, bool, int,
                      int& puntero) override {
    Nombre = QStringLiteral("Prueba");
    Cadena = cadena;
    Catalogo.clear();
    remota = false;
    puntero = cadena.isEmpty() ? -1 : 0;
    return !cadena.isEmpty();
  }
};

// What one action of the user made appear: the windows in the order they
// showed up, and the messages.
struct Apertura {
  std::vector<VentanaVista> ventanas;
  std::vector<MensajesGuionados::Pregunta> mensajes;
  // Errors the program's database object showed meanwhile.
  qint64 erroresBase = 0;

  QString describir() const {
    QStringList partes;
    if (erroresBase > 0) partes << QStringLiteral("%1 error(es) de la base de datos").arg(erroresBase);
    for (const VentanaVista& v : ventanas) partes << QStringLiteral("ventana ") + v.describir();
    for (const auto& m : mensajes) {
      // Its first line is enough to tell it.
      QString texto = m.texto.section(QLatin1Char('\n'), 0, 0).trimmed();
      if (texto.size() > 160) texto = texto.left(157) + QStringLiteral("...");
      partes << (m.esTexto ? QStringLiteral("pregunta «") : QStringLiteral("mensaje «")) + texto +
                    QStringLiteral("»");
    }
    return partes.isEmpty() ? QStringLiteral("nada") : partes.join(QStringLiteral("; "));
  }
};

class ProgramaDePrueba {
 public:
  static constexpr const char* kClaveDEF = "clave.def";
  static constexpr const char* kCompania = "TIENDA EL SOL";

  ProgramaDePrueba() = default;
  ~ProgramaDePrueba() { terminar(); }
  ProgramaDePrueba(const ProgramaDePrueba&) = delete;
  ProgramaDePrueba& operator=(const ProgramaDePrueba&) = delete;

  // A new embedded database, with the tables the program's creation of one
  // makes from the shipped scripts (run once for the whole test run, see
  // PlantillaEsquema).
  static bool crearBase(const QString& archivo, QString* error) {
    const QString conexion = QStringLiteral("programa_base_nueva");
    bool ok = false;
    {
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexion);
      db.setDatabaseName(archivo);
      if (db.open()) {
        const ::testing::AssertionResult r = crearEsquemaDePrueba(db, MotorPrueba::SQLite);
        ok = r;
        if (!ok && error) *error = QString::fromStdString(r.message());
        db.close();
      } else if (error) {
        *error = db.lastError().text();
      }
    }
    QSqlDatabase::removeDatabase(conexion);
    return ok;
  }

  // A new database on the run's MariaDB server, reached as a workstation
  // reaches it: under a daily login, never an administrator's.
  bool crearBaseServidor(QString* error) {
    servidor_ = std::make_unique<BaseDePruebas>(MotorPrueba::MariaDB);
    if (!servidor_->abrir()) return fallo(error, servidor_->error());
    const ::testing::AssertionResult r = crearEsquemaDePrueba(servidor_->db(), MotorPrueba::MariaDB);
    if (!r) return fallo(error, QString::fromStdString(r.message()));
    loginDiario_ = QStringLiteral("barrido_%1").arg(getpid());
    QString motivo;
    if (!CuentaDiaria::Crear(servidor_->db(), servidor_->db().databaseName(), loginDiario_, QStringLiteral("clave"),
                             QStringLiteral("localhost"), &motivo))
      return fallo(error, motivo);
    CadenaConexion c;
    c.establecer(QStringLiteral("Provider"), QStringLiteral("QMYSQL"));
    c.establecer(QStringLiteral("Socket"), ServidorMariaDB::compartido().socket());
    c.establecer(QStringLiteral("User ID"), loginDiario_);
    c.establecer(QStringLiteral("Password"), QStringLiteral("clave"));
    c.establecer(QStringLiteral("Database"), servidor_->db().databaseName());
    fuente_.cadena = c.texto();
    return true;
  }

  // Starts the program on a new database of that engine with these
  // installation settings; false (with the reason) when no main window came
  // up.
  bool iniciar(const std::vector<AjusteInstalacion>& ajustes, QString* error,
               MotorPrueba motor = MotorPrueba::SQLite) {
    if (motor == MotorPrueba::MariaDB) {
      if (!crearBaseServidor(error)) return false;
    } else {
      archivo_ = entorno_.ruta(QStringLiteral("velmora.db"));
      QString motivo;
      if (!crearBase(archivo_, &motivo)) return fallo(error, QStringLiteral("base nueva: ") + motivo);
      CadenaConexion c;
      c.establecer(QStringLiteral("Provider"), QStringLiteral("QSQLITE"));
      c.establecer(QStringLiteral("Data Source"), archivo_);
      fuente_.cadena = c.texto();
    }
    if (!prepararBase(ajustes, error)) return false;

    const QString producto = QApplication::applicationName();
    instalacion_ = std::make_unique<InstalacionPrograma>(*qApp, lotes_, VersionPrograma{}, producto);

    DependenciasAplicacion dep;
    dep.fuenteConexion = &fuente_;
    dep.ventanas = &ventanasArranque_;
    dep.modosLote = &lotes_;
    dep.otraCopiaEnEjecucion = [] { return false; };
    dep.fabricas = InstalacionPrograma::Fabricas(producto);

    // The main window as the program's entry makes it.
    const EntradaPrograma::Ganchos ganchos = InstalacionPrograma::Ganchos(ventana_);

    inicio_ = ejecutar([&] { iniciado_ = entrada_.Main(std::move(dep), ganchos); }, entrarComoDEF());
    if (!iniciado_ || !ventana_)
      return fallo(error, QStringLiteral("el programa no llegó a su ventana principal (salida %1): ")
                              .arg(entrada_.CodigoSalida()) +
                              inicio_.describir());
    if (UsuarioActual::nombre() != QLatin1String("DEF"))
      return fallo(error, QStringLiteral("la sesión no es de DEF sino de «") + UsuarioActual::nombre() +
                              QStringLiteral("»"));
    return true;
  }

  // What the first-company wizard is answered before iniciar: a Venezuelan
  // shop unless the test says otherwise, with the rates the wizard proposes
  // for its country as its owner accepts them.
  void primeraCompania(const RespuestasPrimeraCompania& r) { primeraCompania_ = r; }
  // The same shop in another country ("VE", "DO", "MX", "CO", "PA").
  void establecerPais(const QString& pais) { primeraCompania_ = CompaniaDelPais(pais); }
  static RespuestasPrimeraCompania CompaniaDelPais(const QString& pais) {
    RespuestasPrimeraCompania r;
    r.nombre = QString::fromUtf8(kCompania);
    r.codigo = QStringLiteral("TIESOL");
    r.pais = pais;
    r.RIF = QStringLiteral("J-12345678-9");
    const ImpuestosPrimeraCompania::Tasas tasas = ImpuestosPrimeraCompania::Propuestas(r.pais);
    r.ivaGeneral = tasas[0];
    r.ivaReducido = tasas[1];
    r.ivaAdicional = tasas[2];
    return r;
  }
  static RespuestasPrimeraCompania CompaniaVenezolana() { return CompaniaDelPais(QStringLiteral("VE")); }

  frmMain* ventana() const { return ventana_.get(); }
  // What the start-up showed and said until the main window came up.
  const Apertura& inicio() const { return inicio_; }

  // Runs what the user does and lets every queued consequence run; the
  // windows it opened are closed and returned with what was said.
  Apertura ejecutar(const std::function<void()>& accion, VigiaVentanas::Atender atender = {}) {
    mensajes_.limpiar();
    clsDB* db = Core::BaseDatosAplicacion();
    const qint64 erroresAntes = db ? db->ErroresMostrados() : 0;
    vigia_.empezar(std::move(atender));
    accion();
    for (int i = 0; i < 3; ++i) {
      QCoreApplication::processEvents();
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      QTest::qWait(10);
    }
    Apertura a;
    a.ventanas = vigia_.terminar();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    a.mensajes = mensajes_.preguntas();
    mensajes_.limpiar();
    if (db && db == Core::BaseDatosAplicacion()) a.erroresBase = db->ErroresMostrados() - erroresAntes;
    return a;
  }

  // The card as every window opens one, owned by the main window.
  Apertura abrirFicha(qint32 numero, bool modoLigero = false, VigiaVentanas::Atender atender = {},
                      const QVariant& extra1 = {}) {
    return ejecutar(
        [&] {
          PeticionFicha p;
          p.numero = numero;
          p.modoLigero = modoLigero;
          p.extra1 = extra1;
          p.padre = ventana_.get();
          RegistroServicios::obtener<ServiciosFichas>()->AbrirFichaPorNumero(p);
        },
        std::move(atender));
  }

 private:
  static bool fallo(QString* error, const QString& texto) {
    if (error) *error = texto;
    return false;
  }

  // The first-company wizard's writes: the company, the DEF password and
  // the installation's settings.
  bool prepararBase(const std::vector<AjusteInstalacion>& ajustes, QString* error) {
    clsDB db;
    db.CadenaDeConexion(fuente_.cadena);
    if (!db.AbrirDB(false, true)) return fallo(error, QStringLiteral("no se pudo abrir la base nueva"));
    // The wizard runs in a program whose countries' fiscal identities are
    // installed: it writes each country's own tax abbreviation on the rows.
    if (!RegistroServicios::Instalado<ServiciosIdentidadFiscal>())
      RegistroServicios::Instalar<ServiciosIdentidadFiscal>(std::make_shared<FabricaIdentidadFiscal>());
    if (!PrimeraCompania::Registrar(db, primeraCompania_))
      return fallo(error, QStringLiteral("no se registró la compañía"));
    if (!CredencialesUsuario(db).EstablecerClave(QStringLiteral("DEF"), QString::fromLatin1(kClaveDEF)))
      return fallo(error, QStringLiteral("no se guardó la contraseña de DEF"));
    for (const AjusteInstalacion& a : ajustes)
      if (!db.Set_Variable(QString::fromLatin1(a.variable), a.tipo, QString::fromUtf8(a.valorTexto), a.valorLargo))
        return fallo(error, QStringLiteral("no se guardó el ajuste ") + QString::fromLatin1(a.variable));
    return true;
  }

  // The login window, answered as DEF.
  static VigiaVentanas::Atender entrarComoDEF() {
    return [intentos = 0](QWidget* w) mutable {
      auto* login = qobject_cast<frmDLGLogin*>(w);
      if (!login || ++intentos > 3) return false;
      login->txtUserName()->setText(QStringLiteral("DEF"));
      login->txtPassword()->setText(QString::fromLatin1(kClaveDEF));
      login->bAceptar()->click();
      return true;
    };
  }

  void terminar() {
    if (ventana_) {
      ventana_->close();
      ventana_.reset();
    }
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ConsultaBusqueda::EsperarSegundoPlano();
    AplicacionActual::liberar();
    instalacion_.reset();
    ServicioMensajes::establecerDesatendido(false);
    clsDB::EstablecerModoDesatendidoConexion(false);
    EstadoAplicacion::reiniciar();
    UsuarioActual::establecer(QString());
    InstanciaDB::OlvidarInstanciaDB();
    MuteX::SoltarMarcas();
    if (servidor_ && !loginDiario_.isEmpty()) {
      QSqlQuery q(servidor_->db());
      q.exec(QStringLiteral("DROP USER IF EXISTS '%1'@'localhost'").arg(loginDiario_));
      for (const QString& h : CuentaDiaria::HostsRespaldo())
        q.exec(QStringLiteral("DROP USER IF EXISTS '%1'@'%2'").arg(CuentaDiaria::LoginRespaldo(loginDiario_), h));
    }
    servidor_.reset();
  }

  EntornoTemporal entorno_;
  std::unique_ptr<BaseDePruebas> servidor_;
  QString loginDiario_;
  MensajesDeDEF mensajes_;
  VigiaVentanas vigia_;
  EjecutorModosLote lotes_;
  VentanasArranque ventanasArranque_;
  FuenteArchivo fuente_;
  QString archivo_;
  std::unique_ptr<InstalacionPrograma> instalacion_;
  std::unique_ptr<frmMain> ventana_;
  EntradaPrograma entrada_;
  bool iniciado_ = false;
  Apertura inicio_;
  RespuestasPrimeraCompania primeraCompania_ = CompaniaVenezolana();
};
