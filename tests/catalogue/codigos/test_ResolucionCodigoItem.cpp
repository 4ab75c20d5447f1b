// What a typed or scanned item code resolves to, in its fixed order (layer
// label, item code, barcode, serial), on each engine.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "ServicioPrestado.h"
#include "BusquedaDePrueba.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "clsDB.h"
#include "fichas/DigitoControl.h"
#include "codigos/ResolucionCodigoItem.h"
#include "nucleo/Core.h"
#include "ServiciosCompania.h"

namespace {

// Lends the company data for as long as the object lives: the constructor registers it and the
// destructor withdraws it. INV1 is the inventory that applies when a call names none, which is why
// label CAF1E0 is found with an empty inventory.
class CompaniaDePrueba : public ServiciosCompania {
 public:
  CompaniaDePrueba() { PrestarServicio<ServiciosCompania>(this); }
  ~CompaniaDePrueba() override { RegistroServicios::Retirar<ServiciosCompania>(); }
  typeDatosCompania DatosCompania() const override {
    typeDatosCompania d;
    d.Inv = QStringLiteral("INV1");
    return d;
  }
};

// Labels that pass the base-16 check character.
const QString kEtiqueta = QStringLiteral("CAF1E0");
// This label belongs to INV2, so it resolves only when that inventory is asked for.
const QString kEtiquetaInv2 = QStringLiteral("BEEF0F");

// Builds its own small set of tables, with rows picked so that the steps of the resolution
// compete: CAF1E0 is both a layer label of LOTE and an item code, and SN-DOS is a serial of two
// items. Departments GEN, CAP and OBL stand for no layers, layers, and layers with a required
// label. The tests resolve a code, then look at the result, at the search windows asked for and at
// the messages shown.
class Resolucion : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // Without a usable database there is nothing to fill, and returning from the base SetUp does
    // not end this one.
    if (IsSkipped() || HasFatalFailure()) return;
    // Some rows exist only to be refused: OCULTO is hidden, movement 4 is not valid, movement 5
    // belongs to INV2, and ALT-SIN-CONTAR has an alternate count of 0.
    ejecutar({
        "CREATE TABLE Departamentos (idDepartamento VARCHAR(12)%c NOT NULL PRIMARY KEY, AplicaCapas SMALLINT, "
        "AplicaCapasObligarEtiqueta SMALLINT)",
        "INSERT INTO Departamentos VALUES ('GEN', 0, 0), ('CAP', 1, 0), ('OBL', 1, 1)",
        "CREATE TABLE Items (idItem VARCHAR(20)%c NOT NULL PRIMARY KEY, idDepartamento VARCHAR(12)%c, Oculto SMALLINT, "
        "Descripcion VARCHAR(60)%c, idMarca VARCHAR(12)%c, TieneFoto SMALLINT)",
        "INSERT INTO Items VALUES ('TORNILLO', 'GEN', 0, 'Tornillo', 'M1', 0), ('OCULTO', 'GEN', 1, 'Oculto', 'M1', 0), "
        "('LOTE', 'CAP', 0, 'Lote', 'M1', 0), ('FORZADO', 'OBL', 0, 'Forzado', 'M1', 0), "
        "('CAF1E0', 'GEN', 0, 'Codigo igual a etiqueta', 'M1', 0), ('SERIE1', 'GEN', 0, 'Uno', 'M2', 0), "
        "('SERIE2', 'GEN', 0, 'Dos', 'M2', 0), ('SERIE3', 'GEN', 0, 'Tres', 'M2', 0)",
        "CREATE TABLE ItemsUnidadesInvCapas (idItem VARCHAR(20)%c, idUnidad VARCHAR(12)%c, Inv VARCHAR(12)%c, "
        "ItemCapaCodigo VARCHAR(20)%c, CapaBarcode VARCHAR(40)%c)",
        "INSERT INTO ItemsUnidadesInvCapas VALUES ('LOTE', 'CAJ', 'INV1', 'C001', 'CAF1E0'), "
        "('LOTE', 'UND', 'INV2', 'C002', 'BEEF0F'), ('OCULTO', 'UND', 'INV1', 'C003', '12345674')",
        "CREATE TABLE Barcodes (Barcode VARCHAR(40)%c NOT NULL PRIMARY KEY, idItem VARCHAR(20)%c, idUnidad VARCHAR(12)%c, "
        "Sistema SMALLINT, RotuloCantidad INTEGER)",
        "INSERT INTO Barcodes VALUES ('7590001', 'TORNILLO', 'CAJ', 1, 12), ('7590002', 'LOTE', 'UND', 0, 3), "
        "('7590003', 'OCULTO', 'UND', 0, 1), ('7590004', 'TORNILLO', 'UND', 0, NULL)",
        "CREATE TABLE MovimientoInventario_A (idMovimientoInventario INTEGER NOT NULL PRIMARY KEY, "
        "idItem VARCHAR(20)%c, Inv VARCHAR(12)%c, Valido SMALLINT, Tipo INTEGER)",
        "INSERT INTO MovimientoInventario_A VALUES (1, 'SERIE1', 'INV1', 1, 1), (2, 'SERIE2', 'INV1', 1, 1), "
        "(3, 'SERIE3', 'INV1', 1, 1), (4, 'SERIE1', 'INV1', 0, 1), (5, 'SERIE2', 'INV2', 1, 1)",
        "CREATE TABLE MovimientoInventario_Seriales_A (idMovimientoInventario INTEGER, Serial VARCHAR(40)%c, "
        "Hex VARCHAR(40)%c, Inv VARCHAR(12)%c, idItemCompuesto VARCHAR(20)%c)",
        "INSERT INTO MovimientoInventario_Seriales_A VALUES (1, 'SN-UNO', 'HEXUNO', 'INV1', 'SERIE1'), "
        "(2, 'SN-DOS', 'H2', 'INV1', 'SERIE2'), (3, 'SN-DOS', 'H3', 'INV1', 'SERIE3'), "
        "(4, 'SN-ANULADO', 'H4', 'INV1', 'SERIE1'), (5, 'SN-OTRO-INV', 'H5', 'INV2', 'SERIE2')",
        "CREATE TABLE InfoSeriales (Serial VARCHAR(40)%c, Alterno01 VARCHAR(40)%c, NumeroAlternos INTEGER)",
        "INSERT INTO InfoSeriales VALUES ('SN-UNO', 'ALT-UNO', 1), ('SN-DOS', 'ALT-SIN-CONTAR', 0)",
        "CREATE TABLE Valores (idVariable VARCHAR(20)%c NOT NULL PRIMARY KEY, Tipo INTEGER, ValorTexto VARCHAR(255)%c, "
        "ValorLargo INTEGER)",
    });
    // Most calls below name no database, so db_ has to be connected and handed to Core before a
    // test body runs.
    db_.Conexion(db());
    Core::EstablecerAplicacion(&db_, nullptr);
  }
  void TearDown() override {
    // The reverse of SetUp: Core lets go of db_ first, then db_ drops its connection, and only
    // then does the base class tear down.
    Core::EstablecerAplicacion(nullptr, nullptr);
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  // Code columns compare without regard to case on both engines, as the
  // program declares them ("%c" stands for the SQLite collation).
  void ejecutar(std::initializer_list<const char*> sentencias) {
    const QString colacion = motor() == MotorPrueba::SQLite ? QStringLiteral(" COLLATE NOCASE") : QString();
    for (const char* s : sentencias) {
      const QString sql = QString::fromUtf8(s).replace(QStringLiteral("%c"), colacion);
      QSqlQuery q(db());
      // A failed statement ends this list at once, since later ones build on earlier tables. The
      // assertion returns from this helper only, not from its caller.
      ASSERT_TRUE(q.exec(sql)) << s << ": " << q.lastError().text().toStdString();
    }
  }

  clsDB db_;
  // Being a member, it is registered before SetUp and withdrawn when the test object goes.
  CompaniaDePrueba compania;
  MensajesGuionados mensajes;
};

// Each row gives the input and all that must come out of it. When nothing is found, the code comes
// back as it was typed and the other outputs are empty. A step that declines hands over to the
// next: 7590002 is a barcode of LOTE, whose department uses layers, so it goes on to the serials
// and ends unresolved.
TEST_P(Resolucion, OrdenDeLaResolucion) {
  const struct Caso {
    const char* nombre;
    QString texto;
    // Empty means the company's inventory. It rules the layer labels, but naming INV2 does not
    // make a serial of INV2 resolve.
    QString inv;
    // Turns a missing required label into a refusal with a message. Without it FORZADO resolves
    // like any other item.
    bool verificarEtiqueta;
    // Skips the item code step, so TORNILLO is looked for only as a label, a barcode or a serial
    // and is not found.
    bool omitirCodigoItem;
    // expected
    bool encontrado;
    QString codigo, unidad, capa;
    // True for a layer label and for a barcode whose Sistema is 1. Barcode 7590004 has Sistema 0
    // and gives its unit without fixing it.
    bool unidadFija;
    qint32 rotulo;
    // The serial as stored, not as typed: ALT-UNO and HEXUNO both give SN-UNO. It stays empty when
    // the item was chosen in the window.
    QString serial;
    bool ventana;  // the serial search window opened: only to choose among several items
  } casos[] = {
      {"etiqueta de capa antes que codigo igual", kEtiqueta, QString(), false, false, true, QStringLiteral("LOTE"),
       QStringLiteral("CAJ"), QStringLiteral("C001"), true, 99, QString(), false},
      {"etiqueta de otro inventario es codigo", kEtiqueta, QStringLiteral("INV2"), false, false, true, kEtiqueta,
       QString(), QString(), false, 0, QString(), false},
      {"etiqueta del inventario pedido", kEtiquetaInv2, QStringLiteral("INV2"), false, false, true,
       QStringLiteral("LOTE"), QStringLiteral("UND"), QStringLiteral("C002"), true, 99, QString(), false},
      {"etiqueta de item oculto no cuenta", QStringLiteral("12345674"), QString(), false, false, false,
       QStringLiteral("12345674"), QString(), QString(), false, 0, QString(), false},
      {"codigo en minusculas", QStringLiteral("tornillo"), QString(), false, false, true, QStringLiteral("TORNILLO"),
       QString(), QString(), false, 0, QString(), false},
      {"item oculto", QStringLiteral("OCULTO"), QString(), false, false, false, QStringLiteral("OCULTO"), QString(),
       QString(), false, 0, QString(), false},
      {"departamento que obliga sin verificar", QStringLiteral("FORZADO"), QString(), false, false, true,
       QStringLiteral("FORZADO"), QString(), QString(), false, 0, QString(), false},
      {"departamento que obliga verificando", QStringLiteral("FORZADO"), QString(), true, false, false,
       QStringLiteral("FORZADO"), QString(), QString(), false, 0, QString(), false},
      {"barcode que fija la unidad", QStringLiteral("7590001"), QString(), false, false, true,
       QStringLiteral("TORNILLO"), QStringLiteral("CAJ"), QString(), true, 12, QString(), false},
      {"barcode sin rotulo", QStringLiteral("7590004"), QString(), false, false, true, QStringLiteral("TORNILLO"),
       QStringLiteral("UND"), QString(), false, 0, QString(), false},
      {"barcode de departamento con capas va a seriales", QStringLiteral("7590002"), QString(), false, false, false,
       QStringLiteral("7590002"), QString(), QString(), false, 0, QString(), false},
      {"barcode de item oculto", QStringLiteral("7590003"), QString(), false, false, false, QStringLiteral("7590003"),
       QString(), QString(), false, 0, QString(), false},
      {"serial de un solo item", QStringLiteral("SN-UNO"), QString(), false, false, true, QStringLiteral("SERIE1"),
       QString(), QString(), false, 0, QStringLiteral("SN-UNO"), false},
      {"serial por su alterno da su grafia guardada", QStringLiteral("ALT-UNO"), QString(), false, false, true,
       QStringLiteral("SERIE1"), QString(), QString(), false, 0, QStringLiteral("SN-UNO"), false},
      {"serial por su forma hexadecimal", QStringLiteral("HEXUNO"), QString(), false, false, true,
       QStringLiteral("SERIE1"), QString(), QString(), false, 0, QStringLiteral("SN-UNO"), false},
      {"serial de varios items", QStringLiteral("SN-DOS"), QString(), false, false, true, QStringLiteral("SERIE3"),
       QString(), QString(), false, 0, QString(), true},
      {"alterno sin alternos contados", QStringLiteral("ALT-SIN-CONTAR"), QString(), false, false, false,
       QStringLiteral("ALT-SIN-CONTAR"), QString(), QString(), false, 0, QString(), false},
      {"serial de movimiento anulado", QStringLiteral("SN-ANULADO"), QString(), false, false, false,
       QStringLiteral("SN-ANULADO"), QString(), QString(), false, 0, QString(), false},
      {"serial de otro inventario", QStringLiteral("SN-OTRO-INV"), QStringLiteral("INV2"), false, false, false,
       QStringLiteral("SN-OTRO-INV"), QString(), QString(), false, 0, QString(), false},
      {"omitir el codigo de item", QStringLiteral("TORNILLO"), QString(), false, true, false,
       QStringLiteral("TORNILLO"), QString(), QString(), false, 0, QString(), false},
  };
  for (const Caso& c : casos) {
    // A new search double for each case, so a window opened by one case is not counted in the
    // next.
    BusquedaDePrueba busqueda(&db_);
    busqueda.filaElegida = 1;  // of several: the second by code
    mensajes.limpiar();
    CodigoItemResuelto r;
    r.Codigo = c.texto;
    // The preset 99 shows who writes the field: a layer label leaves 99, barcode 7590001 puts 12,
    // and the remaining cases end with 0.
    r.RotuloCantidad = 99;  // a layer label leaves it as it was
    ResolucionCodigoItem::ResolverCodigoItem(r, c.inv, nullptr, c.verificarEtiqueta, c.omitirCodigoItem);
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(r.Encontrado, c.encontrado);
    EXPECT_EQ(r.Codigo, c.codigo);
    EXPECT_EQ(r.Unidad, c.unidad);
    EXPECT_EQ(r.Capa, c.capa);
    EXPECT_EQ(r.UnidadFija, c.unidadFija);
    EXPECT_EQ(r.RotuloCantidad, c.rotulo);
    EXPECT_EQ(r.SerialOut, c.serial);
    EXPECT_EQ(!busqueda.peticiones.empty(), c.ventana);
    // Only the FORZADO case verifies the label, and it is refused, so it alone shows a message.
    // The other cases must stay silent.
    EXPECT_EQ(mensajes.preguntas().size(), c.verificarEtiqueta ? 1u : 0u);
  }
}

TEST_P(Resolucion, LaEtiquetaObligadaAvisaConSuTexto) {
  CodigoItemResuelto r;
  // Typed in lower case, yet the message names the item by its stored code, FORZADO.
  r.Codigo = QStringLiteral("forzado");
  ResolucionCodigoItem::ResolverCodigoItem(r, QString(), nullptr, true);
  EXPECT_FALSE(r.Encontrado);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Se requiere escanear etiqueta"));
  EXPECT_EQ(mensajes.ultima().texto, QStringLiteral("Para procesar este artículo FORZADO debe escanear su "
                                                    "correspondiente código de barras generado por Velmora"));
  EXPECT_EQ(mensajes.ultima().estilo, vb::Exclamation);
}

// filaElegida is left at its default here, which takes the first row, SERIE2. The case table above
// sets 1 and gets SERIE3.
TEST_P(Resolucion, LaBusquedaDeSerialesMuestraLosItemsQueLoLlevan) {
  BusquedaDePrueba busqueda(&db_);
  CodigoItemResuelto r;
  r.Codigo = QStringLiteral("SN-DOS");
  ResolucionCodigoItem::ResolverCodigoItem(r);
  ASSERT_EQ(busqueda.peticiones.size(), 1u);
  const PeticionVentanaBusqueda& p = busqueda.peticiones.front();
  EXPECT_EQ(p.TamanoColumna, QStringLiteral("_!__"));
  EXPECT_EQ(p.TituloVentana, QStringLiteral("Búsqueda por Seriales: SN-DOS"));
  EXPECT_TRUE(p.NoAvisarSiNoSeEncontro);
  EXPECT_EQ(p.LimiteRegistro, 0);
  EXPECT_FALSE(p.MostrarSiempre);
  EXPECT_EQ(busqueda.filas.front(), QStringList({QStringLiteral("SERIE2"), QStringLiteral("SERIE3")}));
  EXPECT_EQ(r.Codigo, QStringLiteral("SERIE2"));
  // The choice settles the item but not the serial, so none is returned.
  EXPECT_TRUE(r.SerialOut.isEmpty());

  // Cancelled: nothing resolved.
  busqueda.filaElegida = -1;
  // Starts from an empty result, so that Encontrado from the first call cannot pass for an answer
  // of this one.
  r = CodigoItemResuelto();
  r.Codigo = QStringLiteral("SN-DOS");
  ResolucionCodigoItem::ResolverCodigoItem(r);
  EXPECT_FALSE(r.Encontrado);
  EXPECT_EQ(r.Codigo, QStringLiteral("SN-DOS"));
}

TEST_P(Resolucion, UnTextoConComillasNoCambiaLaConsulta) {
  BusquedaDePrueba busqueda(&db_);
  CodigoItemResuelto r;
  // Joined to a query unescaped, this text would close the literal and add a condition that is
  // true for each row. It must be compared as one odd code that matches nothing.
  r.Codigo = QStringLiteral("x' OR '1'='1");
  ResolucionCodigoItem::ResolverCodigoItem(r);
  EXPECT_FALSE(r.Encontrado);
  EXPECT_TRUE(busqueda.peticiones.empty());
  EXPECT_TRUE(mensajes.preguntas().empty());

  // A serial with quotes that two items carry reaches the window's query
  // escaped: it lists those two and nothing else.
  ejecutar({"INSERT INTO MovimientoInventario_Seriales_A VALUES (1, 'O''X', 'HQ1', 'INV1', 'SERIE1'), "
            "(3, 'O''X', 'HQ3', 'INV1', 'SERIE3')"});
  r = CodigoItemResuelto();
  r.Codigo = QStringLiteral("O'X");
  ResolucionCodigoItem::ResolverCodigoItem(r);
  // The first call opened no window, so this one search is the whole count.
  ASSERT_EQ(busqueda.filas.size(), 1u);
  EXPECT_EQ(busqueda.filas.front(), QStringList({QStringLiteral("SERIE1"), QStringLiteral("SERIE3")}));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

// SN-UNO resolves to SERIE1 when the tables are complete. Here the failed barcode query must end
// the resolution before the serial step, instead of passing for "no such barcode".
TEST_P(Resolucion, SinTablaDeBarcodesNoSeBuscaSerial) {
  ejecutar({"DROP TABLE Barcodes"});
  BusquedaDePrueba busqueda(&db_);
  CodigoItemResuelto r;
  r.Codigo = QStringLiteral("SN-UNO");
  ResolucionCodigoItem::ResolverCodigoItem(r);
  EXPECT_FALSE(r.Encontrado);
  EXPECT_TRUE(busqueda.peticiones.empty());
  // The database object reported the failed query.
  EXPECT_FALSE(mensajes.preguntas().empty());
}

TEST_P(Resolucion, SinTablasDeSerialesUnCodigoNuevoNoBuscaNiAvisa) {
  // The drops add up: the last pass runs with all three tables gone. In contrast to a missing
  // Barcodes table, none of these may cause a message.
  for (const char* tabla : {"InfoSeriales", "MovimientoInventario_Seriales_A", "MovimientoInventario_A"}) {
    SCOPED_TRACE(tabla);
    // A failed DROP shows as a failure of this pass, under the table name traced above.
    ejecutar({(std::string("DROP TABLE ") + tabla).c_str()});
    BusquedaDePrueba busqueda(&db_);
    mensajes.limpiar();
    CodigoItemResuelto r;
    r.Codigo = QStringLiteral("NUEVO");
    ResolucionCodigoItem::ResolverCodigoItem(r);
    EXPECT_FALSE(r.Encontrado);
    EXPECT_EQ(r.Codigo, QStringLiteral("NUEVO"));
    EXPECT_TRUE(busqueda.peticiones.empty());
    EXPECT_TRUE(mensajes.preguntas().empty());
  }
}

TEST_P(Resolucion, LongitudDelCodigoDeItem) {
  // Valores has no LONGITEM row yet, and the default is 14.
  EXPECT_EQ(ResolucionCodigoItem::ObtenerLongitudCodigoItem(), 14);
  const struct {
    qint32 largo;
    qint32 longitud;
  } casos[] = {{20, 20}, {17, 14}, {14, 14}, {0, 14}};
  for (const auto& c : casos) {
    // Each pass changes the stored value and must see it at once: the 20 of the first pass does
    // not stay for the 17 of the second, which falls back to 14.
    ASSERT_TRUE(db_.Set_Variable(QStringLiteral("LONGITEM"), 1, QString(), c.largo));
    EXPECT_EQ(ResolucionCodigoItem::ObtenerLongitudCodigoItem(), c.longitud) << c.largo;
  }
}

// Runs the fixture's tests on each engine. The plain TEST below needs no database and is not part
// of it.
VELMORA_EN_CADA_MOTOR(Resolucion);

// From the right, every second digit is doubled and the digits of the result, written in the base,
// are added; the total must be a multiple of the base. For CAF1E0 in base 16: 0, E doubled is 28
// or 1C and gives 13, then 1, F gives 15, A is 10 and C gives 9. That is 48, three times 16.
// CAF1E1 adds up to 49 and fails.
TEST(DigitoControl, ComprobacionDeLuhnEnLaBase) {
  const struct {
    const char* texto;
    int base;
    bool valido;
  } casos[] = {
      {"79927398713", 10, true},  // the usual decimal example
      {"79927398710", 10, false}, {"CAF1E0", 16, true}, {"caf1e0", 16, true}, {"CAF1E1", 16, false},
      {"BEEF0F", 16, true},       {"12345674", 16, true}, {"12345675", 16, false},
      {"CAF1E0", 10, false},  // not digits of the base
      {"", 16, false},            {"CAF 1E0", 16, false}, {"CAF1E0", 17, false},
  };
  // Lower case counts the same as upper case. An empty text, a space inside the text and base 17
  // are each refused.
  for (const auto& c : casos)
    EXPECT_EQ(DigitoControl::ValidarCaracterControl(QString::fromLatin1(c.texto), c.base), c.valido)
        << c.texto << " " << c.base;
}

}  // namespace
