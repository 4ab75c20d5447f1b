// The code box: entering it, Enter and Space, and what leaving it does with
// the typed code.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlQuery>

#include "BusquedaDePrueba.h"
#include "FichaDePrueba.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "RegistroDePrueba.h"
#include "codigos/ResolutorCodigoItem.h"
#include "fichas/IResolutorCodigo.h"
#include "fichas/ResolutoresCodigo.h"
#include "fichas/ui/CajaCodigo.h"
#include "nucleo/Core.h"
#include "ui/CamposFormulario.h"

namespace {

// Counts beeps by installing a callback in CamposFormulario while the object lives. The callback
// captures this, so the destructor must replace it with an empty one; otherwise a later beep would
// write through a dangling pointer.
class Pitidos {
 public:
  Pitidos() {
    CamposFormulario::establecerPitido([this] { ++n; });
  }
  ~Pitidos() { CamposFormulario::establecerPitido({}); }
  int n = 0;
};

// Gives each test a fresh card and fresh doubles. The doubles for messages, registry, search and
// beeps are not handed to CajaCodigo; the tests set their replies beforehand and afterwards read
// what reached them. obs is declared before ficha because members are destroyed in reverse order,
// so the card's pointer to obs stays valid for the card's whole life.
class Caja : public ::testing::Test {
 protected:
  Caja() { ficha.obs = &obs; }
  QComboBox* caja() { return ficha.cmbCodigo(); }
  void teclear(const QString& t) { caja()->setEditText(t); }

  FichaDePrueba::Observado obs;
  FichaDePrueba ficha;
  MensajesGuionados mensajes;
  RegistroDePrueba registro;
  BusquedaDePrueba busqueda;
  Pitidos pitidos;
};

// With DejarRegistro set, entering the box uses up the flag and moves on to the first field.
// CampoMostrar stays true and no local_MostrarCampos is recorded, so the record on screen is left
// showing.
TEST_F(Caja, EntrarConDejarRegistroPasaAlPrimerCampo) {
  ficha.DejarRegistro(true);
  ficha.CampoMostrar(true);
  CajaCodigo::CampoCodigoGotFocus(ficha);
  EXPECT_FALSE(ficha.DejarRegistro());
  EXPECT_EQ(obs.llamadas, QStringList({QStringLiteral("local_FocoPrimerCampo")}));
  EXPECT_TRUE(ficha.CampoMostrar());
}

// The opposite branch to the previous test: DejarRegistro is not set, so the fields are hidden and
// the focus is not sent to the first field.
TEST_F(Caja, EntrarDeNuevoOcultaElRegistroYMuestraLaAyuda) {
  caja()->setProperty("Tag", 35008);
  ficha.show();
  caja()->setFocus();
  ficha.CampoMostrar(true);
  // Showing the card and focusing the box may already have recorded calls; they are dropped here
  // so that the exact comparison below sees just the explicit call.
  obs.llamadas.clear();
  CajaCodigo::CampoCodigoGotFocus(ficha);
  EXPECT_EQ(obs.llamadas, QStringList({QStringLiteral("local_MostrarCampos:0")}));
  // The code box says whose code it takes, not only its label's word.
  EXPECT_EQ(ficha.StatusBar1()->currentMessage(),
            QStringLiteral("Código de \"%1\"")
                .arg(ficha.windowTitle().trimmed()));
  ficha.hide();
}

// Enter validates first and moves to the first field only if validation did not cancel. The key
// goes in by reference and comes back as 0, which marks it as handled.
TEST_F(Caja, EnterValidaYEntraAlRegistro) {
  bool dejarDuranteValidacion = false;
  // The flag is sampled inside the validation callback because it is true only for that stretch:
  // by the time the key press returns it is false again, and a check made afterwards could not see
  // it.
  ficha.validar = [&](bool&) { dejarDuranteValidacion = ficha.DejarRegistro(); };
  ficha.DejarRegistro(true);
  int tecla = CajaCodigo::kEnter;
  CajaCodigo::CampoCodigoKeyPress(ficha, caja(), 7, tecla);
  EXPECT_EQ(tecla, 0);
  EXPECT_TRUE(dejarDuranteValidacion);
  EXPECT_FALSE(ficha.DejarRegistro());
  EXPECT_EQ(obs.llamadas,
            QStringList({QStringLiteral("cmbCodigo_Validate"), QStringLiteral("local_FocoPrimerCampo")}));

  // A validation that cancels keeps the focus in the box.
  obs.llamadas.clear();
  ficha.validar = [](bool& c) { c = true; };
  // The previous call set tecla to 0, so it has to be loaded again before the second press.
  tecla = CajaCodigo::kEnter;
  CajaCodigo::CampoCodigoKeyPress(ficha, caja(), 7, tecla);
  EXPECT_EQ(obs.llamadas, QStringList({QStringLiteral("cmbCodigo_Validate")}));
  EXPECT_FALSE(ficha.DejarRegistro());
}

// A key other than Enter or Space passes through with its value intact and causes no call on the
// card, but it still resets DejarRegistro.
TEST_F(Caja, OtrasTeclasNoSeTocan) {
  int tecla = 'a';
  ficha.DejarRegistro(true);
  CajaCodigo::CampoCodigoKeyPress(ficha, caja(), 7, tecla);
  EXPECT_EQ(tecla, 'a');
  EXPECT_FALSE(ficha.DejarRegistro()) << "every key press clears it first";
  EXPECT_TRUE(obs.llamadas.isEmpty());
}

// Space asks the registry for the card's query, opens the search window with it and puts the
// chosen key in the box. Each row varies the typed text, two options and the reply of the window.
TEST_F(Caja, EspacioBuscaConLaConsultaDeLaFicha) {
  const struct Caso {
    const char* nombre;
    QString tecleado;
    bool todoSiDEF;
    bool validarTras;
    QString respuesta;
    // The text handed to the registry, which can differ from the typed one: "def" with
    // BuscarTodoSiDEF on arrives empty, so that everything is listed, while with the option off it
    // arrives as "def".
    QString textoBuscado;
    // What the box holds afterwards. An empty reply also ends with an empty box: the typed "zz"
    // does not survive a search in which nothing was chosen.
    QString enLaCaja;
    bool valida;
    // In these rows it is the reverse of valida: the flag stays set when the search ends without
    // validation, be it because the option is off or because nothing was chosen, and is false once
    // validation has run.
    bool dejarRegistro;
  } casos[] = {
      {"def lista todo", QStringLiteral("def"), true, true, QStringLiteral("B2"), QString(), QStringLiteral("B2"), true,
       false},
      {"def sin la opcion se busca", QStringLiteral("def"), false, true, QStringLiteral("B2"), QStringLiteral("def"),
       QStringLiteral("B2"), true, false},
      {"sin validar tras buscar", QStringLiteral("b"), false, false, QStringLiteral("B2"), QStringLiteral("b"),
       QStringLiteral("B2"), false, true},
      {"nada elegido", QStringLiteral("zz"), false, true, QString(), QStringLiteral("zz"), QString(), false, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The fixture is shared by all the rows, so the recorders are emptied on each pass; without
    // that, the checks for exactly one request would fail from the second row on.
    obs.llamadas.clear();
    registro.pedidas.clear();
    busqueda.peticiones.clear();
    busqueda.respuesta = c.respuesta;
    teclear(c.tecleado);
    OpcionesBusquedaCodigo o;
    o.BuscarTodoSiDEF = c.todoSiDEF;
    o.ValidarTrasBusqueda = c.validarTras;
    o.SoloActivo = false;
    o.InfoAdic02 = QStringLiteral("x2");
    o.ModoBusqueda = QStringLiteral("directo");
    int tecla = CajaCodigo::kEspacio;
    CajaCodigo::CampoCodigoKeyPress(ficha, caja(), 7, tecla, o);
    EXPECT_EQ(tecla, 0);
    // An ASSERT and not an EXPECT, since front() on an empty container is undefined behaviour. The
    // same holds for the window requests below.
    ASSERT_EQ(registro.pedidas.size(), 1u);
    const ServiciosRegistroFichas::BusquedaFicha& p = registro.pedidas.front();
    EXPECT_EQ(p.ficha, 7);
    EXPECT_EQ(p.texto, c.textoBuscado);
    EXPECT_FALSE(p.soloActivo);
    EXPECT_EQ(p.infoAdic02, QStringLiteral("x2"));
    EXPECT_EQ(p.modoBusqueda, QStringLiteral("directo"));
    EXPECT_FALSE(p.textoCompleto);
    ASSERT_EQ(busqueda.peticiones.size(), 1u);
    const PeticionVentanaBusqueda& v = busqueda.peticiones.front();
    // The window must receive the registry's query and column pattern unchanged, with the card as
    // its origin.
    EXPECT_EQ(v.vSQL, registro.sql);
    EXPECT_EQ(v.TamanoColumna, registro.patron);
    EXPECT_EQ(v.FormOrigen, &ficha);
    EXPECT_EQ(v.vSortKey, 1);
    EXPECT_TRUE(v.TituloVentana.isEmpty());
    EXPECT_EQ(caja()->currentText(), c.enLaCaja);
    EXPECT_EQ(obs.llamadas.contains(QStringLiteral("cmbCodigo_Validate")), c.valida);
    EXPECT_EQ(ficha.DejarRegistro(), c.dejarRegistro);
  }
}

// Both ways of switching the search off give a beep, use up the key and open no window. The beep
// count runs on through the test, hence 1 and then 2.
TEST_F(Caja, EspacioSinBusquedaPita) {
  OpcionesBusquedaCodigo o;
  o.PermitirBusqueda = false;
  int tecla = CajaCodigo::kEspacio;
  CajaCodigo::CampoCodigoKeyPress(ficha, caja(), 7, tecla, o);
  EXPECT_EQ(tecla, 0);
  EXPECT_EQ(pitidos.n, 1);
  EXPECT_TRUE(busqueda.peticiones.empty());

  // The caller's query: an empty one switches the search off.
  bool permitir = true;
  tecla = CajaCodigo::kEspacio;
  // permitir is passed by reference: it goes in as true and the empty query turns it to false, so
  // the caller can see that searching is off.
  CajaCodigo::CampoCodigoKeyPressSQL(ficha, caja(), tecla, permitir, QString());
  EXPECT_FALSE(permitir);
  EXPECT_EQ(pitidos.n, 2);
  EXPECT_TRUE(busqueda.peticiones.empty());
}

// A card the registry gives no look-up for: no empty query is run; its
// box's own list opens, and an empty box only beeps.
TEST_F(Caja, EspacioSinConsultaDeLaFichaAbreLaListaDeLaCaja) {
  // An empty query text is how the registry double says that it has no look-up for the card.
  registro.sql.clear();
  // The card has to be on screen, because a popup's view reports itself visible only when its
  // window is really shown.
  ficha.show();
  for (const bool conCodigos : {false, true}) {
    SCOPED_TRACE(conCodigos);
    caja()->clear();
    if (conCodigos) caja()->addItems({QStringLiteral("E1"), QStringLiteral("E2")});
    // The beep counter is not reset between passes, so the check is made on the difference: one
    // more for the empty box, none when the list opens.
    const int antes = pitidos.n;
    int tecla = CajaCodigo::kEspacio;
    CajaCodigo::CampoCodigoKeyPress(ficha, caja(), 23, tecla, OpcionesBusquedaCodigo());
    EXPECT_EQ(tecla, 0);
    EXPECT_TRUE(busqueda.peticiones.empty());
    EXPECT_TRUE(mensajes.preguntas().empty());
    EXPECT_FALSE(ficha.DejarRegistro());
    EXPECT_EQ(pitidos.n, antes + (conCodigos ? 0 : 1));
    EXPECT_EQ(caja()->view()->isVisible(), conCodigos);
    caja()->hidePopup();
  }
}

// With a query supplied by the caller the registry is not consulted at all and the column pattern
// stays empty. The chosen key is still written to the box and validated.
TEST_F(Caja, EspacioConLaConsultaDelLlamador) {
  busqueda.respuesta = QStringLiteral("A1");
  bool permitir = true;
  int tecla = CajaCodigo::kEspacio;
  const QString sql = QStringLiteral("SELECT idBanco, Nombre FROM Bancos WHERE Activo = 1");
  CajaCodigo::CampoCodigoKeyPressSQL(ficha, caja(), tecla, permitir, sql);
  ASSERT_EQ(busqueda.peticiones.size(), 1u);
  EXPECT_EQ(busqueda.peticiones.front().vSQL, sql);
  EXPECT_TRUE(busqueda.peticiones.front().TamanoColumna.isEmpty());
  EXPECT_TRUE(registro.pedidas.empty());
  EXPECT_EQ(caja()->currentText(), QStringLiteral("A1"));
  EXPECT_TRUE(obs.llamadas.contains(QStringLiteral("cmbCodigo_Validate")));
}

// The key press acts on the combo it is given, which need not be the card's own box. In a list
// that cannot be edited the reply has to select an entry, and it is matched without regard to
// case: "b2" finds "B2" at index 1.
TEST_F(Caja, UnaListaDesplegableSeleccionaLaClaveElegida) {
  QComboBox lista;
  lista.addItems({QStringLiteral("A1"), QStringLiteral("B2")});
  busqueda.respuesta = QStringLiteral("b2");
  OpcionesBusquedaCodigo o;
  o.ValidarTrasBusqueda = false;
  int tecla = CajaCodigo::kEspacio;
  CajaCodigo::CampoCodigoKeyPress(ficha, &lista, 7, tecla, o);
  EXPECT_EQ(lista.currentIndex(), 1);
  // A key missing from the list is added and selected.
  busqueda.respuesta = QStringLiteral("C3");
  tecla = CajaCodigo::kEspacio;
  CajaCodigo::CampoCodigoKeyPress(ficha, &lista, 7, tecla, o);
  EXPECT_EQ(lista.count(), 3);
  EXPECT_EQ(lista.currentText(), QStringLiteral("C3"));
}

// Leaving the box normalises the text, tries to load it, and then accepts, offers to add or
// rejects. Outer blanks go, inner ones become underscores and letters turn to capitals: " a1 "
// gives A1 and "nuevo banco" gives NUEVO_BANCO.
TEST_F(Caja, SalirDeLaCajaBuscaAgregaORechaza) {
  const struct Caso {
    const char* nombre;
    QString tecleado;
    bool permitirAgregar;
    bool preguntar;
    int respuesta;  // to the add question; 0: none expected
    bool cancel;
    QString mensaje;
    // A refused addition keeps the normalised code in the box (ZZ), whereas a missing code on a
    // card that does not allow adding empties it. Both cancel.
    QString enLaCaja;
    // The loads expected, in order. The one ending in :0 looks the code up; the one ending in :1
    // follows only when a new element is accepted. A read error stops after the first, with no
    // question and no cancel, so it is not taken for a missing record. Blank input causes no load.
    QStringList cargas;
  } casos[] = {
      {"existente normalizado", QStringLiteral(" a1 "), true, true, 0, false, QString(), QStringLiteral("A1"),
       {QStringLiteral("Local_LlenarForm:A1:0")}},
      {"minusculas y blanco", QStringLiteral("nuevo banco"), true, true, vb::Yes, false,
       QStringLiteral("¿Desea agregar este nuevo elemento: NUEVO_BANCO?"), QStringLiteral("NUEVO_BANCO"),
       {QStringLiteral("Local_LlenarForm:NUEVO_BANCO:0"), QStringLiteral("Local_LlenarForm:NUEVO_BANCO:1")}},
      {"no agregar", QStringLiteral("zz"), true, true, vb::No, true,
       QStringLiteral("¿Desea agregar este nuevo elemento: ZZ?"), QStringLiteral("ZZ"),
       {QStringLiteral("Local_LlenarForm:ZZ:0")}},
      {"agregar sin preguntar", QStringLiteral("zz"), true, false, 0, false, QString(), QStringLiteral("ZZ"),
       {QStringLiteral("Local_LlenarForm:ZZ:0"), QStringLiteral("Local_LlenarForm:ZZ:1")}},
      {"sin permiso de agregar", QStringLiteral("zz"), false, true, 0, true,
       QStringLiteral("No se encontró el registro: ZZ"), QString(), {QStringLiteral("Local_LlenarForm:ZZ:0")}},
      {"error al leer", QStringLiteral("err"), true, true, 0, false, QString(), QStringLiteral("ERR"),
       {QStringLiteral("Local_LlenarForm:ERR:0")}},
      {"codigo mas largo que la ficha", QStringLiteral("abcdefghijklmnop"), true, true, vb::Yes, false,
       QStringLiteral("¿Desea agregar este nuevo elemento: ABCDEFGHIJKL?"), QStringLiteral("ABCDEFGHIJKL"),
       {QStringLiteral("Local_LlenarForm:ABCDEFGHIJKL:0"), QStringLiteral("Local_LlenarForm:ABCDEFGHIJKL:1")}},
      {"caja vacia", QString(), true, true, 0, false, QString(), QString(), {}},
      {"solo blancos", QStringLiteral("   "), true, true, 0, false, QString(), QString(), {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    obs.llamadas.clear();
    mensajes.limpiar();
    // A reply is queued only for rows that expect the add question.
    if (c.respuesta) mensajes.responder(c.respuesta);
    ficha.PermitirAgregar(c.permitirAgregar);
    teclear(c.tecleado);
    bool cancel = false;
    // 12 is the longest code accepted: the 16 letters of "abcdefghijklmnop" are cut to
    // ABCDEFGHIJKL before the load and before the question is worded.
    CajaCodigo::CampoCodigoValidate(ficha, cancel, 12, c.preguntar);
    EXPECT_EQ(cancel, c.cancel);
    EXPECT_EQ(obs.llamadas, c.cargas);
    EXPECT_EQ(caja()->currentText(), c.enLaCaja);
    if (c.mensaje.isEmpty()) {
      EXPECT_TRUE(mensajes.preguntas().empty());
    } else {
      ASSERT_EQ(mensajes.preguntas().size(), 1u);
      EXPECT_EQ(mensajes.ultima().texto, c.mensaje);
      EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Bancos"));
      // The add question has Yes and No buttons; the one message without a queued reply is the
      // plain "not found" notice, which uses the exclamation style.
      EXPECT_EQ(mensajes.ultima().estilo, c.respuesta ? (vb::YesNo | vb::Question) : int(vb::Exclamation));
    }
  }
}

// This variant never offers to add. A known code is normalised and kept, an unknown one is
// reported, cancelled and removed from the box, and an empty box can be left without a message.
TEST_F(Caja, SalirDeLaCajaDeUnaFichaQueSoloMuestra) {
  const struct {
    QString tecleado;
    bool cancel;
    QString enLaCaja;
    bool mensaje;
  } casos[] = {{QStringLiteral("b2"), false, QStringLiteral("B2"), false},
               {QStringLiteral("zz top"), true, QString(), true},
               {QString(), false, QString(), false}};
  for (const auto& c : casos) {
    mensajes.limpiar();
    teclear(c.tecleado);
    bool cancel = false;
    CajaCodigo::CampoCodigoValidateExistente(ficha, cancel);
    EXPECT_EQ(cancel, c.cancel) << c.tecleado.toStdString();
    EXPECT_EQ(caja()->currentText(), c.enLaCaja);
    EXPECT_EQ(mensajes.preguntas().size(), c.mensaje ? 1u : 0u);
    if (c.mensaje) {
      EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("No se encontró el registro: ZZ_TOP"));
    }
  }
}

// --- An item card resolves what was typed or scanned.

class CajaItem : public PruebaConMotor {
 protected:
  // Builds a small catalogue in the engine under test, then makes it reachable through Core and
  // registers the item resolver, so that the box's look-ups run real queries.
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or a fatal failure inside the base SetUp returns only from that function, so it must
    // be checked here before the database is used.
    if (IsSkipped() || HasFatalFailure()) return;
    // SQLite compares text case-sensitively by default. The %1 marks take this collation so that
    // codes match in either case; for the other engines they are replaced by nothing.
    const QString c = motor() == MotorPrueba::SQLite ? QStringLiteral(" COLLATE NOCASE") : QString();
    // Items sit in two departments: GEN has both layer flags at 0, OBL has both at 1, and FORZADO
    // belongs to OBL. The barcode 7590001 leads to TORNILLO with unit CAJ. The movement, serial
    // and layer tables stay empty, so no text can match a serial.
    const QStringList sentencias = {
        QStringLiteral("CREATE TABLE Departamentos (idDepartamento VARCHAR(12)%1 PRIMARY KEY, AplicaCapas SMALLINT, "
                       "AplicaCapasObligarEtiqueta SMALLINT)").arg(c),
        QStringLiteral("INSERT INTO Departamentos VALUES ('GEN', 0, 0), ('OBL', 1, 1)"),
        QStringLiteral("CREATE TABLE Items (idItem VARCHAR(20)%1 PRIMARY KEY, idDepartamento VARCHAR(12)%1, "
                       "Oculto SMALLINT, Descripcion VARCHAR(60), idMarca VARCHAR(12))").arg(c),
        QStringLiteral("INSERT INTO Items VALUES ('TORNILLO', 'GEN', 0, 'T', 'M'), ('CAJA_GRANDE', 'GEN', 0, 'C', 'M'), "
                       "('FORZADO', 'OBL', 0, 'F', 'M')"),
        QStringLiteral("CREATE TABLE ItemsUnidadesInvCapas (idItem VARCHAR(20)%1, idUnidad VARCHAR(12), "
                       "Inv VARCHAR(12)%1, ItemCapaCodigo VARCHAR(20), CapaBarcode VARCHAR(40)%1)").arg(c),
        QStringLiteral("CREATE TABLE Barcodes (Barcode VARCHAR(40)%1 PRIMARY KEY, idItem VARCHAR(20), "
                       "idUnidad VARCHAR(12), Sistema SMALLINT, RotuloCantidad INTEGER)").arg(c),
        QStringLiteral("INSERT INTO Barcodes VALUES ('7590001', 'TORNILLO', 'CAJ', 1, 12)"),
        QStringLiteral("CREATE TABLE MovimientoInventario_A (idMovimientoInventario INTEGER PRIMARY KEY, "
                       "idItem VARCHAR(20), Inv VARCHAR(12), Valido SMALLINT, Tipo INTEGER)"),
        QStringLiteral("CREATE TABLE MovimientoInventario_Seriales_A (idMovimientoInventario INTEGER, "
                       "Serial VARCHAR(40)%1, Hex VARCHAR(40)%1, Inv VARCHAR(12), idItemCompuesto VARCHAR(20))").arg(c),
        QStringLiteral("CREATE TABLE InfoSeriales (Serial VARCHAR(40)%1, Alterno01 VARCHAR(40)%1, "
                       "NumeroAlternos INTEGER)").arg(c),
    };
    for (const QString& s : sentencias) {
      QSqlQuery q(db());
      ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
    }
    db_.Conexion(db());
    Core::EstablecerAplicacion(&db_, nullptr);
    // The catalogue's item codes, as its registration installs them.
    ResolutoresCodigo::Registrar(QStringLiteral("idItem"), std::make_shared<ResolutorCodigoItem>());
    ficha.obs = &obs;
    ficha.campoClave = QStringLiteral("idItem");
    // The codes the card itself can load, kept in step with the rows of Items.
    ficha.registros = {QStringLiteral("TORNILLO"), QStringLiteral("CAJA_GRANDE"), QStringLiteral("FORZADO")};
  }
  // Undoes SetUp so that no global keeps pointing at this fixture: the resolvers and Core's
  // pointer to db_ go first, then db_ releases its connection, and only then does the base close
  // down. GoogleTest also runs this after a SetUp that skipped or failed.
  void TearDown() override {
    ResolutoresCodigo::QuitarTodos();
    Core::EstablecerAplicacion(nullptr, nullptr);
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  clsDB db_;
  FichaDePrueba::Observado obs;
  FichaDePrueba ficha;
  MensajesGuionados mensajes;
};

// What was typed goes through the item resolver before the card loads anything, so the card sees
// the stored code. salida tells the caller whether an item was found and, for a barcode, in which
// unit.
TEST_P(CajaItem, LoTecleadoSeResuelveAntesDeCargar) {
  const struct Caso {
    const char* nombre;
    QString tecleado;
    // Decides what happens to an unresolved text. When true, it is cancelled and the box keeps
    // what was typed ("nada"); when false, it goes on as a possible new code, normalised to
    // "NADA", and the user is asked whether to add it. FORZADO exists, but with true it is still
    // refused because its department demands a label.
    bool soloItemValido;
    bool cancel;
    QString enLaCaja;
    bool encontrado;
    QString unidad;
    bool buscoSerial;  // the serial search window opened
  } casos[] = {
      {"barcode", QStringLiteral("7590001"), true, false, QStringLiteral("TORNILLO"), true, QStringLiteral("CAJ"),
       false},
      // Normalised before the look-up: no serial search for a code typed with a blank.
      {"codigo con blanco", QStringLiteral("caja grande"), true, false, QStringLiteral("CAJA_GRANDE"), true, QString(),
       false},
      // No item carries it as a serial: straight on, without a search window.
      {"desconocido con solo item valido", QStringLiteral("nada"), true, true, QStringLiteral("nada"), false,
       QString(), false},
      {"desconocido se ofrece", QStringLiteral("nada"), false, true, QStringLiteral("NADA"), false, QString(), false},
      {"etiqueta obligada", QStringLiteral("forzado"), true, true, QStringLiteral("forzado"), false, QString(),
       false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Built anew for each row, so its requests start empty and any entry seen below belongs to
    // this row.
    BusquedaDePrueba busqueda(&db_);
    mensajes.limpiar();
    // Queued for every row, though just one of them asks. Answering No is what makes that row end
    // in a cancel.
    mensajes.responder(vb::No);
    obs.llamadas.clear();
    ficha.cmbCodigo()->setEditText(c.tecleado);
    bool cancel = false;
    SalidaValidacionCodigo salida;
    CajaCodigo::CampoCodigoValidate(ficha, cancel, 20, true, &salida, c.soloItemValido);
    EXPECT_EQ(cancel, c.cancel);
    EXPECT_EQ(ficha.cmbCodigo()->currentText(), c.enLaCaja);
    EXPECT_EQ(salida.Encontrado, c.encontrado);
    EXPECT_EQ(salida.Unidad, c.unidad);
    EXPECT_EQ(!busqueda.peticiones.empty(), c.buscoSerial);
    if (!c.encontrado && !c.soloItemValido) {
      // The only question is whether to add it.
      ASSERT_EQ(mensajes.preguntas().size(), 1u);
      EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("¿Desea agregar este nuevo elemento: NADA?"));
    }
    if (c.encontrado) {
      // The first load must carry the resolved code: typing 7590001 has to give
      // Local_LlenarForm:TORNILLO:0. value(0) yields an empty string if nothing was loaded, so the
      // check fails cleanly instead of reading out of range.
      EXPECT_EQ(obs.llamadas.value(0), QStringLiteral("Local_LlenarForm:%1:0").arg(c.enLaCaja));
    }
  }
}

// On a display-only card a barcode still resolves to its item. A text that the resolver does not
// know goes on to the card's own look-up, and it is there that it is rejected with the usual
// message.
TEST_P(CajaItem, FichaQueSoloMuestraNoRechazaUnCodigoSinResolver) {
  BusquedaDePrueba busqueda(&db_);
  ficha.cmbCodigo()->setEditText(QStringLiteral("7590001"));
  bool cancel = false;
  CajaCodigo::CampoCodigoValidateExistente(ficha, cancel);
  EXPECT_FALSE(cancel);
  EXPECT_EQ(ficha.cmbCodigo()->currentText(), QStringLiteral("TORNILLO"));

  // Cut to the item-code length (14 without the LONGITEM variable).
  ficha.cmbCodigo()->setEditText(QStringLiteral("abcdefghijklmnopqrst"));
  // The 20 letters are cut to 14, ending in N, as the message below shows.
  CajaCodigo::CampoCodigoValidateExistente(ficha, cancel);
  EXPECT_TRUE(cancel);
  ASSERT_FALSE(mensajes.preguntas().empty());
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("No se encontró el registro: ABCDEFGHIJKLMN"));
}

// TEST_P bodies run only through an instantiation; this line supplies it for the engines.
VELMORA_EN_CADA_MOTOR(CajaItem);

}  // namespace

namespace {
// Resolves one scanned text to a stored code and remembers what it was asked.
class ResolutorDePrueba : public IResolutorCodigo {
 public:
  // Answers by editing r in place. A text other than ESCANEADO is left as it came, with Encontrado
  // untouched, which is how a resolver reports that it knows nothing about it.
  void ResolverCodigo(CodigoItemResuelto& r, QObject*, bool verificarEtiqueta) override {
    preguntas << r.Codigo;
    etiqueta = verificarEtiqueta;
    if (r.Codigo == QLatin1String("ESCANEADO")) {
      r.Codigo = QStringLiteral("GUARDADO");
      r.Encontrado = true;
    }
  }
  // Shorter than the codes used below, 9 letters for ESCANEADO and 8 for GUARDADO. Both come
  // through whole, since that call passes its own length of 20.
  qint32 LongitudCodigo() override { return 6; }
  QStringList preguntas;
  bool etiqueta = false;
};
}  // namespace

// The code box asks the resolver registered for its card's code column, and
// only that one; a column nobody registered is a plain key.
TEST(ResolutoresCodigo, LaCajaUsaElResolutorDeSuColumnaYNingunoParaLasDemas) {
  // Shared with the registry, so the test can go on reading preguntas and etiqueta from the same
  // object that the box calls.
  auto resolutor = std::make_shared<ResolutorDePrueba>();
  // Registered as IDITEM and found as idItem: column names are matched without regard to case. An
  // empty name is refused.
  ASSERT_TRUE(ResolutoresCodigo::Registrar(QStringLiteral("IDITEM"), resolutor));
  EXPECT_FALSE(ResolutoresCodigo::Registrar(QString(), resolutor));
  EXPECT_EQ(ResolutoresCodigo::Resolutor(QStringLiteral("idItem")), resolutor);

  FichaDePrueba::Observado obs;
  FichaDePrueba ficha;
  ficha.obs = &obs;
  ficha.campoClave = QStringLiteral("idItem");
  ficha.cmbCodigo()->setEditText(QStringLiteral("escaneado"));
  bool cancel = false;
  SalidaValidacionCodigo salida;
  CajaCodigo::CampoCodigoValidate(ficha, cancel, 20, false, &salida, true);
  EXPECT_FALSE(cancel);
  // The resolver is asked once, and with the text already in capitals, so it must compare against
  // the normalised form and not the typed one.
  EXPECT_EQ(resolutor->preguntas, QStringList{QStringLiteral("ESCANEADO")});
  EXPECT_TRUE(resolutor->etiqueta);
  EXPECT_EQ(ficha.cmbCodigo()->currentText(), QStringLiteral("GUARDADO"));
  EXPECT_TRUE(salida.Encontrado);

  // The same text on a card with another code column: it is normalised but not resolved, and the
  // resolver's question count stays at 1.
  FichaDePrueba otra;
  otra.campoClave = QStringLiteral("idMarca");
  otra.cmbCodigo()->setEditText(QStringLiteral("escaneado"));
  cancel = false;
  CajaCodigo::CampoCodigoValidate(otra, cancel, 20, false, nullptr, false);
  EXPECT_EQ(resolutor->preguntas.size(), 1);
  EXPECT_EQ(otra.cmbCodigo()->currentText(), QStringLiteral("ESCANEADO"));

  // The registry outlives the test, so the resolver is taken out again; otherwise later tests with
  // an idItem card would reach it.
  ResolutoresCodigo::Quitar(QStringLiteral("idItem"));
  EXPECT_EQ(ResolutoresCodigo::Resolutor(QStringLiteral("idItem")), nullptr);
}
