#pragma once
// What the start-up tests share: a database made once from the shipped
// scripts and copied for each test, a connection source that hands it
// over (or none), and stand-ins for the parts of the program the start-up
// calls, each of which writes what it was asked into one list of steps
// together with the services the application object creates and releases.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "ServicioPrestado.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "UbicacionScripts.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/EstadoAplicacion.h"
#include "aplicacion/IActualizacionArranque.h"
#include "aplicacion/IModoShellArranque.h"
#include "aplicacion/IVentanasArranque.h"
#include "arranque/EjecutorModosLote.h"
#include "arranque/MuteX.h"
#include "cambios/UsuarioActual.h"
#include "clsZelDBCnxManager.h"
#include "clsZelVuzazir.h"
#include "CadenaConexion.h"
#include "IFuenteConexion.h"
#include "clsDB.h"
#include "errores/ErrorVB.h"
#include "estacion/InstanciaDB.h"
#include "mensajes/ServicioMensajes.h"
#include "opciones/clsOpcionManager.h"
#include "ServiciosCompania.h"
#include "ServiciosSeguridad.h"

// The database every start-up test starts from, made once per program.
inline QString plantillaBaseDePrueba() {
  static QTemporaryDir carpeta;
  static QString archivo;
  // archivo is set only on success, so later calls return at once, while after a failure it stays
  // empty and the next call tries again. Both statics last until the program ends, when the
  // temporary folder goes and the template with it.
  if (archivo.isEmpty()) {
    const QString destino = carpeta.filePath(QStringLiteral("plantilla.db"));
    QString error;
    if (clsZelDBCnxManager::CrearBaseEmbebida(destino, UbicacionScripts::Carpeta(), &error))
      archivo = destino;
    else
      ADD_FAILURE() << "template database: " << error.toStdString();
  }
  return archivo;
}

inline QString cadenaSQLite(const QString& archivo) {
  CadenaConexion c;
  c.establecer(QStringLiteral("Provider"), QStringLiteral("QSQLITE"));
  c.establecer(QStringLiteral("Data Source"), archivo);
  return c.texto();
}

// The database `base` of the test run's private server, through its socket.
inline QString cadenaMariaDB(const QString& socket, const QString& usuario, const QString& base) {
  CadenaConexion c;
  c.establecer(QStringLiteral("Provider"), QStringLiteral("QMYSQL"));
  // On Unix the MySQL client library takes the socket for the host name localhost; a numeric
  // address would go over TCP instead.
  c.establecer(QStringLiteral("Server"), QStringLiteral("localhost"));
  c.establecer(QStringLiteral("Socket"), socket);
  c.establecer(QStringLiteral("Database"), base);
  c.establecer(QStringLiteral("User ID"), usuario);
  return c.texto();
}

// The connection manager's place: one connection, or none while `cadena`
// is empty.
class FuenteDePrueba : public IFuenteConexion {
 public:
  QString cadena;
  // Goes up with each request, also with those that find no connection.
  int pedidas = 0;
  void DatosCompania(const QString&, const QString&, bool, const QString&) override {}
  bool ConexionActual(QString& Nombre, QString& Cadena, QString& Catalogo, bool& remota, bool, int,
                      int& puntero) override {
    ++pedidas;
    Cadena = cadena;
    Catalogo.clear();
    remota = false;
    // Agrees with the returned value: 0 is the one connection there is, -1 means none. The other
    // outputs are filled in both cases.
    puntero = cadena.isEmpty() ? -1 : 0;
    Nombre = QStringLiteral("Prueba");
    return !cadena.isEmpty();
  }
};

// A service of another part that only counts how many of its kind live.
template <class Base>
class ServicioDePrueba : public Base {
 public:
  ServicioDePrueba() { ++vivos(); }
  ~ServicioDePrueba() override { --vivos(); }
  // The static belongs to the instance of the template, so there is one counter for each Base.
  // Services that share a base share a count: the icon gallery, the OPOS devices, the drawer and
  // the display all add to that of OtroServicioDePrueba.
  static int& vivos() {
    static int n = 0;
    return n;
  }
};

class ImpuestoDePrueba : public ServicioDePrueba<IImpuesto> {
 public:
  bool ValoresImpuesto(QString& id, QString& siglas, TasaImpuesto& alicuota, bool& predeterminado, bool, qint32&,
                       TasaImpuesto&, QString&) override {
    // An empty id asks for the default tax and comes back as G; an id that was given is kept. The
    // rate is the same for both.
    if (id.isEmpty()) id = QStringLiteral("G");
    siglas = QStringLiteral("IVA");
    // 16000000 hundred-millionths are 0.16, that is, 16 %.
    alicuota = TasaImpuesto::desdeCienMillonesimas(16000000);
    predeterminado = true;
    return true;
  }
  QString SiglasPredeterminadas() const override { return QStringLiteral("IVA"); }
};

class MonedasDePrueba : public ServicioDePrueba<IDatosMonedas> {
 public:
  void RefrescarMonedaCompania() override {}
  QString MonedaActual() const override { return QStringLiteral("VEF"); }
  QString Simbolo() const override { return QStringLiteral("Bs"); }
  // 100 ten-thousandths are 0.01, the smallest step at the two decimals that NumeroDecimales
  // returns.
  Monto Minimo() const override { return Monto::desdeDiezmilesimas(100); }
  qint16 NumeroDecimales() const override { return 2; }
  QString Formato(const Monto& v, bool) const override { return v.toString(); }
  // This comparison and the two below take the amounts exactly as given, without rounding to two
  // decimals first, and leave a unchanged although it is passed by non-const reference.
  bool IgualMonto(Monto& a, const Monto& b, bool) const override { return a == b; }
  bool MenorIgualMonto(Monto& a, const Monto& b, bool) const override { return a <= b; }
  bool MayorIgualMonto(Monto& a, const Monto& b, bool) const override { return a >= b; }
  // The 2 must stay in step with NumeroDecimales.
  Monto RedondearDecimales(const Monto& m) const override { return m.redondear(2); }
  QString SimboloLetras(bool) const override { return {}; }
  QString EnLetras(const Monto&, bool) const override { return {}; }
};

class AyudaDePrueba : public ServicioDePrueba<IAyudaHTML> {
 public:
  QStringList pedidos;
  void HHSetHelpFile(int tipo, const QString& archivo, QString& nombre) override {
    // Type 1 with the file x.chm is kept as 1:x.chm, and the name goes back to the caller
    // unchanged.
    pedidos << QStringLiteral("%1:%2").arg(tipo).arg(archivo);
    nombre = archivo;
  }
  void CHMFile(const QString&) override {}
  void HHPopupFile(const QString&) override {}
  void HHShowOnTop(bool) override {}
};

class VWEBDePrueba : public ServicioDePrueba<IVWEB> {
 public:
  bool EsServidorVWeb() const override { return false; }
};

class ExtensionesDePrueba : public ServicioDePrueba<IExtensionesArranque> {
 public:
  explicit ExtensionesDePrueba(bool ok) : ok_(ok) {}
  bool ModulosOK() const override { return ok_; }

 private:
  bool ok_;
};

using OtroServicioDePrueba = ServicioDePrueba<ServicioArranque>;

// Adds up the six counters, so a result of 0 means that none of these services is left alive.
// SeguridadDePrueba and CompaniaDePrueba are not in the sum, as they live as long as the fixture.
inline int serviciosDePruebaVivos() {
  return ImpuestoDePrueba::vivos() + MonedasDePrueba::vivos() + AyudaDePrueba::vivos() + VWEBDePrueba::vivos() +
         ExtensionesDePrueba::vivos() + OtroServicioDePrueba::vivos();
}

class ActualizacionDePrueba : public IActualizacionArranque {
 public:
  explicit ActualizacionDePrueba(QStringList& pasos) : pasos_(pasos) {}
  bool seguir = true;
  bool hayActualizacion = false;
  void ObtenerCredencialesAdministrador(clsDB&) override { pasos_ << QStringLiteral("credenciales"); }
  // The two answers are independent: hayActualizacion goes out through instalar, while seguir is
  // the returned value, so a test can combine them freely.
  bool VerificarVersion(clsDB&, bool& instalar) override {
    pasos_ << QStringLiteral("verificarVersion");
    instalar = hayActualizacion;
    return seguir;
  }
  void InstalarActualizacion(clsDB&) override { pasos_ << QStringLiteral("instalar"); }
  // What the connection test finds, the first time and after (the
  // server may come back meanwhile); run each time the checklist shows.
  std::function<bool()> pruebaConecta = [] { return false; };
  bool AvisarSinAccesoServidor(const QString&) override {
    // Noted before pruebaConecta runs, so whatever that function adds to the list itself comes
    // after this step.
    pasos_ << QStringLiteral("sinAcceso");
    return pruebaConecta();
  }

 private:
  QStringList& pasos_;
};

class ModoShellDePrueba : public IModoShellArranque {
 public:
  explicit ModoShellDePrueba(QStringList& pasos) : pasos_(pasos) {}
  bool cerrar = false;
  void IniciarEstilosVisuales() override { pasos_ << QStringLiteral("estilos"); }
  // Leaves no step, unlike the other methods here, so an expected list must not contain one for
  // it.
  bool CerrarWindows() override { return cerrar; }
  void RefrescarWallPaper(clsDB&) override { pasos_ << QStringLiteral("wallpaper"); }
  void TerminarSesion(clsZelVuzazir&) override { pasos_ << QStringLiteral("terminarSesion"); }

 private:
  QStringList& pasos_;
};

class VentanasDePrueba : public IVentanasArranque {
 public:
  explicit VentanasDePrueba(QStringList& pasos) : pasos_(pasos) {}
  bool tareaLista = true;
  bool colaFiscal = true;
  void MostrarSplash(clsZelVuzazir&) override { pasos_ << QStringLiteral("splash"); }
  bool MostrarTareasDB(qint32 tipo, clsDB&, clsZelVuzazir&) override {
    // The type is part of the step, so a list shows which tasks were asked for: type 3 gives
    // tareasDB:3.
    pasos_ << QStringLiteral("tareasDB:%1").arg(tipo);
    return tareaLista;
  }
  bool MostrarColaFiscal() override {
    pasos_ << QStringLiteral("colaFiscal");
    return colaFiscal;
  }

 private:
  QStringList& pasos_;
};

// Login and password checks; installs itself for its lifetime.
class SeguridadDePrueba : public ServiciosSeguridad {
 public:
  explicit SeguridadDePrueba(QStringList& pasos) : pasos_(pasos) { PrestarServicio<ServiciosSeguridad>(this); }
  // The registry was given this very object, so it has to be withdrawn here, or a later lookup
  // would reach one that no longer exists.
  ~SeguridadDePrueba() override { RegistroServicios::Retirar<ServiciosSeguridad>(); }
  QString usuarioLogin = QStringLiteral("ANA");
  // user -> password
  QHash<QString, QString> claves;
  QStringList comprobados;
  // The rights the logged-in user holds.
  QSet<qint32> derechos;
  // Only the number of the right decides. The user appears in the step, as in permiso:5:ANA, but
  // has no influence on the answer, and the text output is left as it was.
  bool VerificarPermiso(qint32 permiso, const QString& usuario, const QString&, bool, bool, QString*) override {
    pasos_ << QStringLiteral("permiso:%1:%2").arg(permiso).arg(usuario);
    return derechos.contains(permiso);
  }
  // An empty usuarioLogin plays the login that fails: the current user becomes empty and the
  // result is false.
  bool IniciarSesionUsuario() override {
    pasos_ << QStringLiteral("login");
    UsuarioActual::establecer(usuarioLogin);
    return !usuarioLogin.isEmpty();
  }
  bool ComprobarClaveUsuario(const QString& usuario, const QString& clave) override {
    comprobados << usuario;
    // contains has to come first, because value() gives an empty string for an unknown user, and
    // that would match an empty password.
    return claves.contains(usuario) && claves.value(usuario) == clave;
  }

 private:
  QStringList& pasos_;
};

// The company of the session; installs itself for its lifetime.
class CompaniaDePrueba : public ServiciosCompania {
 public:
  explicit CompaniaDePrueba(QStringList& pasos) : pasos_(pasos) { PrestarServicio<ServiciosCompania>(this); }
  ~CompaniaDePrueba() override { RegistroServicios::Retirar<ServiciosCompania>(); }
  bool sesionOK = true;
  QSet<QString> permitidas{QStringLiteral("C01")};
  typeDatosCompania datos;
  QStringList fijadas;
  bool SeleccionarCompaniaSesion(bool permitirPrimera) override {
    pasos_ << QStringLiteral("compania");
    // The value is checked where it arrives. A mismatch fails the test without stopping the
    // start-up, so the remaining steps are still recorded.
    EXPECT_FALSE(permitirPrimera);
    return sesionOK;
  }
  // Accepts just the companies in permitidas. C01 comes back as C01 with the branch S01, while C99
  // gives acepto false and two empty strings. fijadas keeps the refused requests too.
  QString SeleccionarCompania(bool& acepto, bool, bool, const QString& fija, QString& sede) override {
    fijadas << fija;
    acepto = permitidas.contains(fija);
    sede = acepto ? QStringLiteral("S01") : QString();
    return acepto ? fija : QString();
  }
  typeDatosCompania DatosCompania() const override { return datos; }

 private:
  QStringList& pasos_;
};

// Fixture: a fresh VELMORA_HOME, a copy of the template database, scripted
// prompts and the stand-ins above.
class PruebaArranque : public PruebaConEntorno {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so no test starts without its
    // database.
    ASSERT_FALSE(plantillaBaseDePrueba().isEmpty());
    archivoBase = entorno.ruta(QStringLiteral("velmora.db"));
    ASSERT_TRUE(QFile::copy(plantillaBaseDePrueba(), archivoBase));
    // QFile::copy carries over the permissions of the source, so write access for the owner is set
    // here explicitly.
    QFile::setPermissions(archivoBase, QFile::ReadOwner | QFile::WriteOwner);
    fuente.cadena = cadenaSQLite(archivoBase);
    // The handler reads codigoLote when the batch mode runs, not now, so a test can still choose
    // the code after SetUp.
    lotes.registrar(QStringLiteral("/tomarinventario"), [this](const LineaComandos& l) {
      pasos << QStringLiteral("lote:") + l.interruptor();
      // The code 0 goes with an empty text, any other with an error text.
      return ResultadoModoLote{codigoLote, codigoLote ? QStringLiteral("falló") : QString()};
    });
  }

  // Puts back what a run leaves in state shared by the whole process. Without it the next test
  // could begin in unattended mode, with the user of this one, or with its instance and marks
  // still held.
  void TearDown() override {
    ServicioMensajes::establecerDesatendido(false);
    clsDB::EstablecerModoDesatendidoConexion(false);
    EstadoAplicacion::reiniciar();
    UsuarioActual::establecer(QString());
    InstanciaDB::OlvidarInstanciaDB();
    MuteX::SoltarMarcas();
  }

 public:
  // The lambdas look at otraCopia, asistenteConfigura, modulosOK and impuestoFalla when the
  // application calls them, so these can still change after this method has returned.
  DependenciasAplicacion dependencias(const QString& linea) {
    DependenciasAplicacion d;
    d.lineaComandos = linea;
    d.fuenteConexion = &fuente;
    d.ventanas = &ventanas;
    d.actualizacion = &actualizacion;
    d.modoShell = &modoShell;
    d.modosLote = &lotes;
    d.otraCopiaEnEjecucion = [this] { return otraCopia; };
    d.mostrarAsistenteConexion = [this] {
      pasos << QStringLiteral("asistente");
      // Filling in the string is all the assistant does: a test that starts with fuente.cadena
      // empty gets the copied database from the next call to ConexionActual.
      if (asistenteConfigura) fuente.cadena = cadenaSQLite(archivoBase);
      return asistenteConfigura;
    };
    d.observador = [this](const QString& paso) { pasos << paso; };
    FabricasServiciosArranque& f = d.fabricas;
    f.ayuda = [](Aplicacion&) { return std::make_unique<AyudaDePrueba>(); };
    f.galeriaIconos = [](Aplicacion&) { return std::make_unique<OtroServicioDePrueba>(); };
    f.dispositivosOPOS = [](Aplicacion&) { return std::make_unique<OtroServicioDePrueba>(); };
    f.gaveta = [](Aplicacion&) { return std::make_unique<OtroServicioDePrueba>(); };
    f.vweb = [](Aplicacion&) { return std::make_unique<VWEBDePrueba>(); };
    f.impuesto = [this](Aplicacion&) -> std::unique_ptr<IImpuesto> {
      // Plays a service that cannot be created. It throws before an object exists, so the count of
      // living services is not touched.
      if (impuestoFalla) throw ErrorVB(5, QStringLiteral("clsImpuesto"), QStringLiteral("sin tabla"));
      return std::make_unique<ImpuestoDePrueba>();
    };
    f.datosMonedas = [](Aplicacion&) { return std::make_unique<MonedasDePrueba>(); };
    f.visor = [](Aplicacion&) { return std::make_unique<OtroServicioDePrueba>(); };
    // The value is copied into the service as it is created, so changing modulosOK afterwards has
    // no effect on it.
    f.extensiones = [this](Aplicacion&) { return std::make_unique<ExtensionesDePrueba>(modulosOK); };
    return d;
  }

  // The start-up runs within this call, so switches, fuente and stored options must be ready
  // before it. The caller owns the application and so decides when it is released.
  std::unique_ptr<Aplicacion> arrancar(const QString& linea = QString()) {
    auto app = std::make_unique<Aplicacion>(dependencias(linea));
    app->Iniciar();
    return app;
  }

  // Runs a statement on the test's database before the program opens it.
  void ejecutarEnBase(const QString& sql) {
    {
      // q and db live in an inner block because removeDatabase must find no connection object or
      // query still using the name; Qt would warn and leave them unusable.
      QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("preparar"));
      db.setDatabaseName(archivoBase);
      ASSERT_TRUE(db.open());
      QSqlQuery q(db);
      ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("preparar"));
  }

  void fijarVariable(const QString& nombre, int tipo, const QString& texto, int largo) {
    ejecutarEnBase(QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorTexto, ValorLargo) VALUES ('%1', %2, "
                                  "%3, %4)")
                       .arg(nombre)
                       .arg(tipo)
                       .arg(texto.isNull() ? QStringLiteral("NULL") : QStringLiteral("'%1'").arg(texto))
                       .arg(largo));
  }

  // A system option written as an earlier run of the program left it.
  void fijarOpcion(enumIndiceOpcionesSistema indice, const QVariant& valor) {
    // Both objects end with this method, so the application has to find the option where it was
    // stored. Call it before arrancar().
    clsZelVuzazir zel;
    clsOpcionManager opciones(zel);
    ASSERT_TRUE(opciones.SetOpcionA(indice, valor, true));
  }

  // The steps of `pasos` that are services created ("+") or released ("-").
  QStringList servicios(QChar signo) const {
    // Cuts off the sign and keeps the order: the steps +clsDB, login, -clsDB give just clsDB for
    // either sign.
    QStringList r;
    for (const QString& p : pasos)
      if (p.startsWith(signo)) r << p.mid(1);
    return r;
  }

  MensajesGuionados mensajes;
  QStringList pasos;
  QString archivoBase;
  FuenteDePrueba fuente;
  VentanasDePrueba ventanas{pasos};
  ActualizacionDePrueba actualizacion{pasos};
  ModoShellDePrueba modoShell{pasos};
  SeguridadDePrueba seguridad{pasos};
  CompaniaDePrueba compania{pasos};
  EjecutorModosLote lotes;
  int codigoLote = 0;
  bool otraCopia = false;
  bool asistenteConfigura = false;
  bool modulosOK = true;
  bool impuestoFalla = false;
};

// The fixed release order of the termination, for the services a run created.
inline QStringList ordenLiberacion(const QStringList& creados) {
  // The result is this list reduced to the names in creados, whatever their order there: clsDB and
  // clsImpuesto give clsImpuesto, clsDB. A name that is not listed here drops out silently, so a
  // new service has to be added at its place in the release order.
  static const QStringList orden{
      QStringLiteral("clsExtensiones"),     QStringLiteral("clsImpuesto"),        QStringLiteral("clsEstacionDeTrabajo"),
      QStringLiteral("clsDatosMonedas"),    QStringLiteral("clsFTS"),             QStringLiteral("clsSQLSyntaxEngine"),
      QStringLiteral("clsVWEB"),            QStringLiteral("clsDB"),              QStringLiteral("clsDrawableGaleria"),
      QStringLiteral("clsVisor"),           QStringLiteral("clsGaveta"),          QStringLiteral("clsDispositivosOPOS"),
      QStringLiteral("clsOpcionManager"),   QStringLiteral("HTMLHelp"),           QStringLiteral("clsZelVuzazir")};
  QStringList r;
  for (const QString& s : orden)
    if (creados.contains(s)) r << s;
  return r;
}
