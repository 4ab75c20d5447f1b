// The published members of the application object: what they compute
// themselves, and that each one forwards to the part that owns the service
// (or fails plainly when that part is not installed).
#include <gtest/gtest.h>

#include "ServicioPrestado.h"
#include "EntornoTemporal.h"
#include "MensajesGuionados.h"
#include "aplicacion/Aplicacion.h"
#include "aplicacion/EstadoAplicacion.h"
#include "cambios/UsuarioActual.h"
#include "errores/ErrorVB.h"
#include "texto/TablaCadenas.h"
#include "ServiciosCompania.h"
#include "ServiciosCuentas.h"
#include "ServiciosFichas.h"
#include "ServiciosInventario.h"
#include "ServiciosSeguridad.h"
#include "seguridad/VendedorAsignado.h"

namespace {
// Registers itself as the company service while it is in scope. Since DatosCompania returns the
// current value of datos, a test can change the record between calls and the application must show
// the change at its next read.
class CompaniaFija : public ServiciosCompania {
 public:
  CompaniaFija() { PrestarServicio<ServiciosCompania>(this); }
  ~CompaniaFija() override { RegistroServicios::Retirar<ServiciosCompania>(); }
  typeDatosCompania datos;
  typeDatosCompania DatosCompania() const override { return datos; }
};

class FichasGrabadas : public ServiciosFichas {
 public:
  FichasGrabadas() { PrestarServicio<ServiciosFichas>(this); }
  ~FichasGrabadas() override { RegistroServicios::Retirar<ServiciosFichas>(); }
  PeticionFicha ultima;
  bool abre = true;
  bool AbrirFichaPorNumero(const PeticionFicha& p, QString* claveDevuelta) override {
    // The request is copied before the key is written back, so ultima.clave still shows what the
    // application sent (K1) even when the caller's own string ends up as ELEGIDA.
    ultima = p;
    // A null pointer means the caller did not ask for the chosen key. Writing a fixed text
    // otherwise lets a test tell from its own variable whether the key was asked for.
    if (claveDevuelta) *claveDevuelta = QStringLiteral("ELEGIDA");
    return abre;
  }
};

// One object plays both services, so a single list shows which routine ran and that the other did
// not. Each interface is registered and withdrawn under its own type; leaving one behind would
// keep a pointer to a destroyed object in the registry.
class RutinasGrabadas : public ServiciosCuentas, public ServiciosInventario {
 public:
  RutinasGrabadas() {
    PrestarServicio<ServiciosCuentas>(this);
    PrestarServicio<ServiciosInventario>(this);
  }
  ~RutinasGrabadas() override {
    RegistroServicios::Retirar<ServiciosCuentas>();
    RegistroServicios::Retirar<ServiciosInventario>();
  }
  QStringList llamadas;
  bool RefrescarSaldosCuentas(bool, QObject* propietario) override {
    // FuncionApp has no window to pass on, so the routines must be started without an owner.
    EXPECT_EQ(propietario, nullptr);
    llamadas << QStringLiteral("saldos");
    return true;
  }
  bool RecalcularMinimos(QObject* propietario) override {
    EXPECT_EQ(propietario, nullptr);
    llamadas << QStringLiteral("minimos");
    return true;
  }
};

// Throws whatever the arguments are, so a test that installs it exercises the error path of the
// forwarding member and not a refused permission.
class SeguridadQueFalla : public ServiciosSeguridad {
 public:
  SeguridadQueFalla() { PrestarServicio<ServiciosSeguridad>(this); }
  ~SeguridadQueFalla() override { RegistroServicios::Retirar<ServiciosSeguridad>(); }
  bool VerificarPermiso(qint32, const QString&, const QString&, bool, bool, QString*) override {
    throw ErrorVB(3265, QStringLiteral("Seguridad"), QStringLiteral("sin tabla de permisos"));
  }
};
}  // namespace

class MiembrosAplicacion : public PruebaConEntorno {
 protected:
  // The session user and the application state are static and outlive the fixture; without this
  // reset a user set by one test would still be logged in during the next.
  void TearDown() override {
    UsuarioActual::establecer(QString());
    EstadoAplicacion::reiniciar();
  }
  // Declared before app, so it is built first and destroyed last: the scripted messages are in
  // place for the application's whole life, its destructor included.
  MensajesGuionados mensajes;
  Aplicacion app;
};

TEST_F(MiembrosAplicacion, CompanyNameCarriesTheBranchOnlyWhenItHasOne) {
  CompaniaFija c;
  struct Caso {
    const char* registrado;
    const char* sede;
    const char* nombre;
  };
  // The branch is added as a blank plus the name in parentheses, and the test is on the branch
  // alone. With an empty company name and the branch Centro the result is " (Centro)", leading
  // blank kept, since nothing is trimmed.
  for (const Caso& k : {Caso{"Ferretería Sol C.A.", "Centro", "Ferretería Sol C.A. (Centro)"},
                        Caso{"Ferretería Sol C.A.", "", "Ferretería Sol C.A."}, Caso{"", "Centro", " (Centro)"}}) {
    // The literals hold an accented letter, so they are read as UTF-8; fromLatin1 would turn it
    // into two characters.
    c.datos.Descripcion = QString::fromUtf8(k.registrado);
    c.datos.SedeDescripcion = QString::fromUtf8(k.sede);
    EXPECT_EQ(app.Compania_Nombre(), QString::fromUtf8(k.nombre));
    // The fiscal name is the registered one in all three cases, with or without a branch.
    EXPECT_EQ(app.Compania_NombreFiscal(), QString::fromUtf8(k.registrado));
  }
}

TEST_F(MiembrosAplicacion, CompanyMembersReadTheCurrentRecord) {
  CompaniaFija c;
  c.datos.idCompania = QStringLiteral("C01");
  c.datos.idCompaniaSede = QStringLiteral("S02");
  c.datos.Inv = QStringLiteral("I03");
  c.datos.Direccion = QStringLiteral("Av. Principal");
  c.datos.SedeDireccion = QStringLiteral("Calle 2");
  c.datos.Telefonos = QStringLiteral("0212-5550000");
  c.datos.SedeTelefonos = QStringLiteral("0212-5551111");
  // The three footer lines are joined with one blank between them and empty ones are not skipped.
  // The empty middle line therefore leaves two blanks in a row: "Gracias" + " " + "" + " " + "por
  // su compra".
  c.datos.PieDoc = {QStringLiteral("Gracias"), QString(), QStringLiteral("por su compra")};
  c.datos.EncabezadoDoc = {QStringLiteral("E1"), QStringLiteral("E2"), QStringLiteral("E3")};
  EXPECT_EQ(app.Compania_Codigo(), QStringLiteral("C01"));
  EXPECT_EQ(app.Compania_Sede(), QStringLiteral("S02"));
  EXPECT_EQ(app.Compania_Inventario(), QStringLiteral("I03"));
  // The branch members give the company's own address and telephones.
  EXPECT_EQ(app.Compania_SedeDireccion(), QStringLiteral("Av. Principal"));
  EXPECT_EQ(app.Compania_SedeTelefonos(), QStringLiteral("0212-5550000"));
  EXPECT_EQ(app.Compania_PieDocumento(), QStringLiteral("Gracias  por su compra"));
  // The record holds E1 and E3, yet these members answer with empty text: they do not pass on the
  // stored heading.
  EXPECT_TRUE(app.Compania_EncabezadoDocumentoL1().isEmpty());
  EXPECT_TRUE(app.Compania_EncabezadoDocumentoL3().isEmpty());
  EXPECT_EQ(app.Compania().Inv, QStringLiteral("I03"));
  // Starts as true so that the false checked below can only have been written by the call. The
  // selection comes back as not accepted, with a record that has no company code.
  bool acepto = true;
  EXPECT_TRUE(app.Compania_Seleccionar2(acepto, true, false).idCompania.isEmpty());
  EXPECT_FALSE(acepto);
}

TEST_F(MiembrosAplicacion, FuncionAppMatchesItsTwoNamesInAnyCase) {
  RutinasGrabadas r;
  struct Caso {
    const char* nombre;
    bool resultado;
    const char* llamada;
  };
  // Upper and lower case are treated alike, but blanks count: a blank inside the name or after it
  // makes it unknown. An unknown or empty name gives false and runs neither routine.
  for (const Caso& k : {Caso{"RecalcularMinimos", true, "minimos"}, Caso{"recalcularminimos", true, "minimos"},
                        Caso{"REFRESCARSALDOSREPORTESCLIENTES", true, "saldos"}, Caso{"recalcular minimos", false, ""},
                        Caso{"RecalcularMinimos ", false, ""}, Caso{"", false, ""}}) {
    SCOPED_TRACE(k.nombre);
    // The same recorder serves all the cases, so the calls of the previous one are dropped first.
    r.llamadas.clear();
    EXPECT_EQ(app.FuncionApp(QString::fromLatin1(k.nombre), {}), k.resultado);
    // An empty llamada means that no routine may run. It is turned into an empty list, because a
    // list holding one empty string would not compare equal to it.
    EXPECT_EQ(r.llamadas, *k.llamada ? QStringList{QString::fromLatin1(k.llamada)} : QStringList{});
  }
}

TEST_F(MiembrosAplicacion, RoutineThatIsNotInstalledIsNotReportedAsDone) {
  // No routine service is registered in this test. The name is a known one, so the false comes
  // from the absent service and is accompanied by a message, unlike the silent false for an
  // unknown name.
  EXPECT_FALSE(app.FuncionApp(QStringLiteral("recalcularminimos"), {}));
  // Stops the test here if there was no message, since the next line reads the last one.
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("no está disponible")));
}

TEST_F(MiembrosAplicacion, ConstantMembers) {
  EXPECT_EQ(app.CodigoMainItem(), QStringLiteral("DEF"));
  EXPECT_FALSE(app.TMFHabilitado());
  EXPECT_FALSE(app.TMFActivo());
  EXPECT_TRUE(app.ArchivarMI({1, QStringLiteral("x")}));
  // Adding a menu entry is refused by returning an invalid value, which a caller has to check
  // before using it.
  EXPECT_FALSE(app.AgregarMenuItem(QStringLiteral("MOD"), 0, QString(), QStringLiteral("1"), QStringLiteral("x"), {},
                                   {}, false, true, true, false, {}, {})
                   .isValid());
  // Before the start-up has created them the services are nothing.
  EXPECT_EQ(app.clsDB(), nullptr);
  EXPECT_EQ(app.clsSQLSyntaxEngine(), nullptr);
  EXPECT_EQ(app.clsOpcionManager(), nullptr);
  EXPECT_TRUE(app.UnidadPrincipalItem(QStringLiteral("A1")).isEmpty());
  EXPECT_TRUE(app.idWS().isEmpty());
}

TEST_F(MiembrosAplicacion, ResourceStringsAreGivenAsStored) {
  // The text is handed out with its %1 still in place, so filling it in is left to the caller. A
  // number the table does not have gives empty text and no error.
  EXPECT_EQ(app.vLoadResString(35561), TablaCadenas::zelVuzazir().texto(35561));
  EXPECT_TRUE(app.vLoadResString(35561).contains(QStringLiteral("%1")));
  EXPECT_TRUE(app.vLoadResString(999999).isEmpty());
}

TEST_F(MiembrosAplicacion, CardsOpenThroughTheCardFramework) {
  FichasGrabadas f;
  QString clave = QStringLiteral("K1");
  // The flags are mixed on purpose: editing is off while adding is on, so a swapped pair on the
  // way to the request would show. The key travels both ways: K1 goes in and the chosen key
  // replaces it.
  EXPECT_TRUE(app.MostrarFicha(13, clave, true, false, false, true, true, 1, 2, 3, false, nullptr, true));
  EXPECT_EQ(f.ultima.numero, 13);
  EXPECT_EQ(f.ultima.clave, QStringLiteral("K1"));
  EXPECT_TRUE(f.ultima.registroUnico);
  EXPECT_FALSE(f.ultima.permitirEditar);
  EXPECT_TRUE(f.ultima.permitirAgregar);
  EXPECT_TRUE(f.ultima.modoLigero);
  EXPECT_EQ(clave, QStringLiteral("ELEGIDA"));

  // Without asking for the key, the caller's key stays.
  clave = QStringLiteral("K2");
  app.MostrarFicha(13, clave, false, true, true, true, false, {}, {}, {}, false, nullptr, false);
  EXPECT_EQ(clave, QStringLiteral("K2"));

  // This member goes through the same card service with a fixed card number, 32. The client code
  // goes into its own field of the request, and editing, deleting and adding are all allowed.
  EXPECT_TRUE(app.Conector_VentanaVentasOficina(QStringLiteral("CLI-7")));
  EXPECT_EQ(f.ultima.numero, 32);
  EXPECT_EQ(f.ultima.clientePrecargar, QStringLiteral("CLI-7"));
  EXPECT_TRUE(f.ultima.fondoTransparente);
  EXPECT_TRUE(f.ultima.permitirEditar && f.ultima.permitirEliminar && f.ultima.permitirAgregar);
}

TEST_F(MiembrosAplicacion, SessionUserAndSeller) {
  UsuarioActual::establecer(QStringLiteral("ANA"));
  VendedorAsignado::establecer(QStringLiteral("V09"));
  // The group starts with a text so that finding it empty afterwards proves DatosUsuario overwrote
  // it. All three values come back through the arguments.
  QString usuario, grupo = QStringLiteral("x"), vendedor;
  app.DatosUsuario(usuario, grupo, vendedor);
  EXPECT_EQ(usuario, QStringLiteral("ANA"));
  EXPECT_TRUE(grupo.isEmpty());
  EXPECT_EQ(vendedor, QStringLiteral("V09"));
}

TEST_F(MiembrosAplicacion, ErrorsOfTheForwardedRoutineComeBackAsFalse) {
  SeguridadQueFalla s;
  QString autorizado = QStringLiteral("x");
  // The service throws ErrorVB here; the member has to catch it and answer false, so a failed
  // check counts as no permission.
  EXPECT_FALSE(app.tienePermiso(20027, QString(), QStringLiteral("SEGURIDAD"), false, true, &autorizado));
  // With a date as result, failure is shown by an invalid value, so callers must test isValid
  // before using it.
  EXPECT_FALSE(app.FechaActual(false).isValid());
}
