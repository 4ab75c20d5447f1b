// The standard look-up queries run against a small set of tables on each
// engine: what each card lists for what was typed, exact against
// containing, quotes in the text, the customers' direct look-up and
// movement filter, the item variants by warehouse and price list, the
// typed conditions of callers, full text and its fallback, the prices
// without a default tax and the numeric keys of purchases and numbering.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <set>

#include "ConsultasBusquedaClientes.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "RegistroConsultasCatalogo.h"
#include "asientos/ConsultasBusquedaPlanCuentas.h"
#include "bancos/ConsultasBusquedaBancos.h"
#include "clsDB.h"
#include "registro/ConsultasBusquedaFichas.h"
#include "registro/ConsultasBusquedaNucleo.h"
#include "registro/ConsultasBusquedaPendientes.h"
#include "registro/RegistroConsultasBusqueda.h"
#include "registro/TablaFichas.h"
#include "seguridad/ConsultasBusquedaSeguridad.h"
#include "textocompleto/clsFTS.h"
#include "zonas/ConsultasBusquedaZonas.h"

namespace {

using Filas = std::set<QString>;
using Busqueda = ServiciosRegistroFichas::BusquedaFicha;

// The fixture is parametrised by engine. A test fills a Busqueda with busqueda(), consulta() turns
// it into SQL in the dialect of db_, and filas() or columnas() run that SQL on db(), so the tests
// judge what the engine returns and seldom the SQL text itself. The rows of llenar() are shared by
// the tests below, so a changed row can alter several expected lists.
class ConsultasBusqueda : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    // A skip or a fatal failure inside the base SetUp only leaves that function, so control still
    // comes back here. Without this check the registrations and the CREATE statements would go on
    // with no usable connection.
    if (IsSkipped() || HasFatalFailure()) return;
    // Every part's queries, as the program's start-up registers them.
    ConsultasBusquedaNucleo::Registrar();
    ConsultasBusquedaPendientes::Registrar();
    ConsultasBusquedaSeguridad::Registrar();
    RegistrarConsultasCatalogo();
    ConsultasBusquedaZonas::Registrar();
    ConsultasBusquedaClientes::Registrar();
    ConsultasBusquedaBancos::Registrar();
    ConsultasBusquedaPlanCuentas::Registrar();
    // consulta() takes its dialect from db_ while ejecutar() and filas() use db(). Handing over
    // the same connection keeps the SQL and the engine that runs it in step.
    db_.Conexion(db());
    crearTablas();
    llenar();
  }
  // The registered queries outlive the fixture, so they are taken out for the next test's SetUp to
  // register again. Then the order matters: fts_ was built on db_ and goes first, db_ next drops
  // its copy of the connection, and the base class comes last.
  void TearDown() override {
    RegistroConsultasBusqueda::QuitarTodas();
    fts_.reset();
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }

  // Takes the text by value because replace() changes it in place. ASSERT_TRUE needs a void
  // function and leaves only this one, so the callers wrap the call in ASSERT_NO_FATAL_FAILURE to
  // stop as well.
  void ejecutar(QString sql) {
    // Key and code columns compare without case, as the shipped schema
    // declares them on each engine.
    sql.replace(QStringLiteral("{CI}"), motor() == MotorPrueba::SQLite ? QStringLiteral(" COLLATE NOCASE") : QString());
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
  }

  // No table declares a foreign key, so tables and rows may come in whatever order reads best.
  // VistaItemsUnidadesCapas is made as an ordinary table, which lets llenar() put costs and
  // inventories straight into it.
  void crearTablas() {
    // Neighbouring literals join into one statement and the comma ends it. A comma lost between
    // two tables would glue two CREATE statements into one string, and the SQLite driver runs a
    // single statement per exec.
    const char* tablas[] = {
        "CREATE TABLE FTSBorrar (Tabla VARCHAR(128) NOT NULL)",
        "CREATE TABLE Clientes (idCliente VARCHAR(20){CI} NOT NULL PRIMARY KEY, Descripcion VARCHAR(120) NULL, "
        "Representante VARCHAR(80) NULL, Direccion VARCHAR(255) NULL, RIF VARCHAR(20) NULL, Telefonos VARCHAR(80) NULL, "
        "Observaciones TEXT NULL, email VARCHAR(120) NULL, Referencia VARCHAR(50) NULL, "
        "VendedorPredeterminado VARCHAR(20) NULL, Activo INT NOT NULL DEFAULT 1)",
        "CREATE TABLE SaldosClientes (id VARCHAR(20){CI} NOT NULL, idCompania VARCHAR(20) NOT NULL, "
        "idSedeCompania VARCHAR(20) NOT NULL, SaldoPendiente DECIMAL(19,4) NULL, SaldoVencido DECIMAL(19,4) NULL)",
        "CREATE TABLE MovimientoCuenta (idMovimientoCuenta INT NOT NULL PRIMARY KEY, idCliente VARCHAR(20) NULL, "
        "idProveedor VARCHAR(20) NULL, idCompania VARCHAR(20) NOT NULL)",
        "CREATE TABLE Proveedores (idProveedor VARCHAR(20){CI} NOT NULL PRIMARY KEY, Descripcion VARCHAR(120) NULL, "
        "email VARCHAR(120) NULL, Telefonos VARCHAR(80) NULL, Fax VARCHAR(80) NULL, DiasCredito INT NULL, "
        "Representante VARCHAR(80) NULL, Direccion VARCHAR(255) NULL)",
        "CREATE TABLE SaldosProveedores (id VARCHAR(20){CI} NOT NULL, idCompania VARCHAR(20) NOT NULL, "
        "idSedeCompania VARCHAR(20) NOT NULL, SaldoPendiente DECIMAL(19,4) NULL, SaldoVencido DECIMAL(19,4) NULL)",
        "CREATE TABLE Departamentos (idDepartamento VARCHAR(20){CI} NOT NULL PRIMARY KEY, Descripcion VARCHAR(120) NULL, "
        "ClaseDepartamento VARCHAR(20) NULL, EsServicio INT NOT NULL DEFAULT 0, UsoInterno INT NOT NULL DEFAULT 0, "
        "Bloqueado INT NOT NULL DEFAULT 0, TasaArancelActual DECIMAL(19,8) NULL)",
        "CREATE TABLE Colores (idColor VARCHAR(20){CI} NOT NULL PRIMARY KEY, Descripcion VARCHAR(120) NULL)",
        "CREATE TABLE Items (idItem VARCHAR(20){CI} NOT NULL PRIMARY KEY, Plu VARCHAR(20) NULL, "
        "Descripcion VARCHAR(120) NULL, Descripcion2 VARCHAR(120) NULL, ReferenciaFabrica VARCHAR(50) NULL, "
        "idMarca VARCHAR(20) NULL, idDepartamento VARCHAR(20) NOT NULL, Color VARCHAR(20) NULL, "
        "Exento INT NOT NULL DEFAULT 0, TipoItem INT NOT NULL DEFAULT 0, RequiereSeriales INT NOT NULL DEFAULT 0, "
        "Inventariar INT NOT NULL DEFAULT 1, Activo INT NOT NULL DEFAULT 1, Oculto INT NOT NULL DEFAULT 0, "
        "ClaseI INT NOT NULL DEFAULT 0)",
        "CREATE TABLE Cantidades (idItem VARCHAR(20){CI} NOT NULL, idDeposito VARCHAR(20){CI} NOT NULL, "
        "EsUnidadPrincipal INT NOT NULL, Cantidad DECIMAL(19,4) NULL)",
        "CREATE TABLE Precios (idItem VARCHAR(20){CI} NOT NULL, idLista VARCHAR(20){CI} NOT NULL, "
        "idUnidad VARCHAR(20){CI} NOT NULL, ItemCapaCodigo VARCHAR(20) NOT NULL, Fijo INT NOT NULL DEFAULT 1, "
        "Exento INT NOT NULL DEFAULT 0, Precio DECIMAL(19,4) NULL)",
        "CREATE TABLE Impuestos (IndiceClase INT NOT NULL, Activo INT NOT NULL, Alicuota DECIMAL(19,8) NOT NULL)",
        "CREATE TABLE VistaItemsUnidadesCapas (idItem VARCHAR(20){CI} NOT NULL, idUnidad VARCHAR(20) NOT NULL, "
        "ItemCapaCodigo VARCHAR(20) NOT NULL, CostoActual DECIMAL(19,4) NULL, Inv VARCHAR(20) NOT NULL)",
        "CREATE TABLE Depositos (idDeposito VARCHAR(20){CI} NOT NULL PRIMARY KEY, Descripcion VARCHAR(120) NULL, "
        "DisponibleVentasPorOficina INT NULL, DisponiblePuntoDeVenta INT NULL, DisponibleEntrada INT NULL, "
        "DisponibleSalida INT NULL, DisponibleAjuste INT NULL, DisponibleTrasladoDesde INT NULL, "
        "DisponibleTrasladoHasta INT NULL, ParaDevolucion INT NULL, idDBExterna VARCHAR(20) NULL, "
        "DepositoExterno VARCHAR(20) NULL, Inv VARCHAR(20) NOT NULL, Sistema INT NOT NULL DEFAULT 0)",
        "CREATE TABLE Marcas (idMarca VARCHAR(20){CI} NOT NULL PRIMARY KEY, Descripcion VARCHAR(120) NULL)",
        "CREATE TABLE Monedas (idMoneda VARCHAR(20){CI} NOT NULL PRIMARY KEY, FactorConversion DECIMAL(19,8) NULL, "
        "Simbolo VARCHAR(10){CI} NULL, MonedaLocal INT NOT NULL DEFAULT 0)",
        "CREATE TABLE Usuarios (idUsuario VARCHAR(20){CI} NOT NULL PRIMARY KEY, Descripcion VARCHAR(120) NULL, "
        "idGrupo VARCHAR(20) NULL, PermitirAcceso INT NULL, AsignarVendedor VARCHAR(20) NULL, UtilizaPIN INT NULL, "
        "email VARCHAR(120) NULL, RecibeEmailGerencial INT NULL, RecibeCopiaDeEmailEnviados INT NULL)",
        "CREATE TABLE Grupos (idGrupo VARCHAR(20){CI} NOT NULL PRIMARY KEY, Descripcion VARCHAR(120) NULL)",
        "CREATE TABLE Bancos (idBanco VARCHAR(20){CI} NOT NULL PRIMARY KEY, Descripcion VARCHAR(120) NULL, "
        "Telefonos VARCHAR(80) NULL)",
        "CREATE TABLE ListaDePrecios (idLista VARCHAR(20){CI} NOT NULL PRIMARY KEY, Descripcion VARCHAR(120) NULL, "
        "NombreCorto VARCHAR(20) NULL)",
        "CREATE TABLE Compras (idCompra INT NOT NULL PRIMARY KEY, idCompania VARCHAR(20) NOT NULL, "
        "idSedeCompania VARCHAR(20) NOT NULL, OrigenCompra INT NULL, Imp_NumeroPlanilla VARCHAR(20) NULL, "
        "FechaCreacion DATETIME NULL, Total DECIMAL(19,4) NULL, CreditoFiscalDeducible INT NULL, "
        "Documento VARCHAR(20) NULL, NumeroPedido VARCHAR(20) NULL, ComprobanteRetencion VARCHAR(20) NULL, "
        "idProveedor VARCHAR(20) NULL, idEntrada INT NULL)",
        "CREATE TABLE Personal (idPersonal VARCHAR(20){CI} NOT NULL PRIMARY KEY, Nombre VARCHAR(120) NULL, "
        "Numero VARCHAR(20) NULL, Telefonos VARCHAR(80) NULL, Oculto INT NOT NULL DEFAULT 0)",
        "CREATE TABLE Zonas (idZona VARCHAR(20){CI} NOT NULL PRIMARY KEY, Descripcion VARCHAR(120) NULL)",
        "CREATE TABLE Correlativo (idDocumento INT NOT NULL, idCompania VARCHAR(20) NOT NULL, "
        "idSedeCompania VARCHAR(20) NOT NULL, Serie VARCHAR(10) NULL, DescripcionDocumento VARCHAR(120) NULL, "
        "Prefijo VARCHAR(10) NULL, Correlativo INT NULL)",
        "CREATE TABLE CategoriasTransacciones (idCategoria VARCHAR(20){CI} NOT NULL PRIMARY KEY, "
        "Descripcion VARCHAR(120) NULL)",
        "CREATE TABLE CategoriasRenglones (idCategoria VARCHAR(20){CI} NOT NULL PRIMARY KEY, "
        "Descripcion VARCHAR(120) NULL)",
        "CREATE TABLE DBExterna (idDBExterna VARCHAR(20){CI} NOT NULL PRIMARY KEY, Descripcion VARCHAR(120) NULL)",
        "CREATE TABLE OperacionCaja (idOperacionCaja VARCHAR(20){CI} NOT NULL PRIMARY KEY, "
        "Descripcion VARCHAR(120) NULL, Usuario INT NOT NULL DEFAULT 1)",
        "CREATE TABLE Unidades (idUnidad VARCHAR(20){CI} NOT NULL PRIMARY KEY, Descripcion VARCHAR(120) NULL)",
        "CREATE TABLE PlanesDeCuenta (idPlan VARCHAR(20){CI} NOT NULL PRIMARY KEY, Descripcion VARCHAR(120) NULL)",
        "CREATE TABLE ClasesDepartamentos (idClaseDepartamento VARCHAR(20){CI} NOT NULL PRIMARY KEY, "
        "Descripcion VARCHAR(120) NULL)",
    };
    // The loop stops at the first statement that fails, so the report names the table at fault and
    // not the later ones that depend on nothing but position.
    for (const char* t : tablas) ASSERT_NO_FATAL_FAILURE(ejecutar(QString::fromUtf8(t)));
  }

  // Many rows are there to be left out. C001 is inactive, C003 moved only in company OTRA, C002
  // has a second balance in branch S2, C3 is hidden, A1 has a stock row of 99 that is not for the
  // main unit, and EUR carries "USD" as its symbol. Removing one of them would let a looser query
  // pass unnoticed.
  void llenar() {
    // A doubled quote inside an SQL literal stands for one quote, so 'Tienda O''Hara' is stored as
    // Tienda O'Hara, the form the searches type.
    const char* filas[] = {
        "INSERT INTO Clientes (idCliente, Descripcion, Representante, Referencia, Activo) VALUES "
        "('C001', 'Ferreteria Central', 'Ana', NULL, 0), ('C002', 'Ferreteria Norte', 'Luis', NULL, 1), "
        "('C003', 'Bodega Sur', 'Marta', 'REF9', 1), ('C004', 'Tienda O''Hara', NULL, NULL, 1)",
        "INSERT INTO SaldosClientes VALUES ('C002', 'EMP1', 'S1', 50, 10), ('C002', 'EMP1', 'S2', 70, 0)",
        "INSERT INTO MovimientoCuenta VALUES (1, 'C001', NULL, 'EMP1'), (2, 'C003', NULL, 'OTRA'), "
        "(3, NULL, 'P1', 'EMP1')",
        "INSERT INTO Proveedores (idProveedor, Descripcion, DiasCredito) VALUES ('P1', 'Distribuidora Alfa', 5), "
        "('P2', 'Importadora Beta', 30), ('P3', 'Taller Gamma', 60)",
        "INSERT INTO Departamentos (idDepartamento, Descripcion, ClaseDepartamento) VALUES "
        "('AB', 'Nada', 'C1'), ('AB1', 'Zapatos', 'C1'), ('XX', 'Cabina', 'C2'), ('YY', 'Otro', 'C2')",
        "INSERT INTO Colores VALUES ('RJ', 'Rojo')",
        "INSERT INTO Items (idItem, Descripcion, idMarca, idDepartamento, Color, Activo, Oculto, Descripcion2) VALUES "
        "('A1', 'Disco duro externo', 'SONY', 'AB1', 'RJ', 1, 0, 'Almacenamiento'), "
        "('B2', 'Memoria USB', 'KING', 'AB1', NULL, 0, 0, NULL), "
        "('C3', 'Disco escondido', 'SONY', 'AB1', NULL, 1, 1, NULL), "
        "('D4', 'Cable O''Hara', 'GEN', 'XX', NULL, 1, 0, NULL)",
        "INSERT INTO Cantidades VALUES ('A1', 'DEF', 1, 7), ('A1', 'DEF', 0, 99), ('A1', 'OTRO', 1, 3)",
        "INSERT INTO Precios (idItem, idLista, idUnidad, ItemCapaCodigo, Fijo, Exento, Precio) VALUES "
        "('A1', '01', 'DEF', 'L1', 1, 0, 100), ('A1', '02', 'DEF', 'L1', 1, 0, 120), "
        "('B2', '02', 'DEF', 'L1', 1, 1, 50), ('D4', '01', 'DEF', 'L1', 1, 1, 30)",
        "INSERT INTO Impuestos VALUES (0, 1, 0.16)",
        "INSERT INTO VistaItemsUnidadesCapas VALUES ('A1', 'DEF', 'L1', 10, 'INV1'), ('B2', 'DEF', 'L1', 5, 'INV1'), "
        "('D4', 'DEF', 'L1', 2, 'INV2')",
        "INSERT INTO Monedas VALUES ('USD', 1, '$', 0), ('EUR', 1.1, 'USD', 0), ('BSS', 40, 'Bs', 1)",
        "INSERT INTO Marcas VALUES ('SONY', 'Sony'), ('ONE', 'O''Neil')",
        "INSERT INTO Compras (idCompra, idCompania, idSedeCompania, idProveedor) VALUES "
        "(12, 'EMP1', 'S1', 'P1'), (13, 'EMP1', 'S1', NULL), (14, 'EMP1', 'S2', NULL), (15, 'OTRA', 'S1', NULL)",
        "INSERT INTO Correlativo (idDocumento, idCompania, idSedeCompania) VALUES (1, 'EMP1', 'S1'), (2, 'EMP1', 'S1')",
    };
    for (const char* f : filas) ASSERT_NO_FATAL_FAILURE(ejecutar(QString::fromUtf8(f)));
  }

  // EMP1, S1 and INV1 are the values the rows are measured against: purchase 14 falls out by
  // branch, 15 by company and the cost row of D4 by inventory. The structure is built afresh for
  // each query, so a test can change capItems2_ or siglas_ between two calls and the next one sees
  // it. The callback holds this, so an Entorno must not outlive the fixture.
  ConsultasBusquedaFichas::Entorno entorno(bool conFTS = false) {
    ConsultasBusquedaFichas::Entorno e;
    e.compania = QStringLiteral("EMP1");
    e.sede = QStringLiteral("S1");
    e.inventario = QStringLiteral("INV1");
    e.capItems2Descripciones = capItems2_;
    e.siglasImpuestoPredeterminado = [this] { return siglas_; };
    if (conFTS) {
      // The indexes are prepared on the first request, after SetUp has stored the rows, and later
      // requests of the same test reuse them. Tests that never ask for full text don't pay for it.
      if (!fts_) {
        fts_ = std::make_unique<clsFTS>(db_);
        // The indexes as the database's set-up makes them.
        fts_->PrepararIndices();
      }
      // A plain pointer without ownership: fts_ keeps the object alive until TearDown.
      e.fts = fts_.get();
    }
    return e;
  }

  // The search goes by reference because building the query may also write patronColumnas into it,
  // which some tests read afterwards. A Busqueda used for several calls therefore carries the
  // pattern the last one left.
  QString consulta(Busqueda& b, bool conFTS = false) {
    return ConsultasBusquedaFichas(db_.Sintaxis(), entorno(conFTS)).CadenaBusquedaFicha(b);
  }

  // The first column of each row the query lists.
  Filas filas(const QString& sql) {
    // A set forgets order and repeated rows, so the tests that care about a row listed twice walk
    // the query themselves. A function that returns a value can't use ASSERT. When the SQL fails
    // the EXPECT reports it and the loop ends at once with an empty set, so expecting an empty
    // list still fails on broken SQL.
    Filas r;
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    while (q.next()) r.insert(q.value(0).toString());
    return r;
  }
  // The names come from the query's record and not from a row, so they are there even when nothing
  // is listed.
  QStringList columnas(const QString& sql) {
    QSqlQuery q(db());
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
    QStringList r;
    const QSqlRecord rec = q.record();
    for (int i = 0; i < rec.count(); ++i) r << rec.fieldName(i);
    return r;
  }

  static Busqueda busqueda(qint32 ficha, const QString& texto, bool exacta = false) {
    Busqueda b;
    b.ficha = ficha;
    b.texto = texto;
    b.coincidenciaExacta = exacta;
    // A value put in beforehand to tell two cases apart: a query that sets its own column pattern
    // replaces it, one that doesn't leaves it as sent. The last test checks both.
    b.patronColumnas = QStringLiteral("alllllllll");
    return b;
  }

  // Members are destroyed in reverse order, so db_ has to be declared before fts_, which was built
  // on it.
  clsDB db_;
  std::unique_ptr<clsFTS> fts_;
  MensajesGuionados mensajes_;
  bool capItems2_ = false;
  // An empty optional stands for a company without a default tax. It differs from an empty string,
  // and the price test resets it to reach that case.
  std::optional<QString> siglas_ = QStringLiteral("I.V.A.");
};

// Runs the cards' searches through one table of cases, comparing the codes listed with those
// expected. SCOPED_TRACE adds card, text and mode to a failure, since the line number is the same
// for all cases.
TEST_P(ConsultasBusqueda, CadaFichaListaLoQueSeEscribio) {
  // Some cases by their rows: "ab" in card 7 finds AB and AB1 by code and XX through "Cabina",
  // while exact leaves AB alone. "USD" exact finds EUR too, because the symbol is compared as
  // well. "%" is searched as a plain character and no brand has one. In card 35 " 13 " is trimmed
  // to a number, but "12abc" is no number and lists nothing instead of 12. In card 2 an empty text
  // still lists B2, which is inactive; being hidden is what keeps C3 out.
  const struct Caso {
    qint32 ficha;
    const char* texto;
    bool exacta;
    Filas esperadas;
  } casos[] = {
      // Containing against exact; exact narrows to the code where the card says so.
      {7, "ab", false, {"AB", "AB1", "XX"}},
      {7, "ab", true, {"AB"}},
      {7, "", false, {"AB", "AB1", "XX", "YY"}},
      {11, "USD", true, {"USD", "EUR"}},
      {11, "us", false, {"USD", "EUR"}},
      // The local currency is not one the currencies card edits.
      {11, "", false, {"USD", "EUR"}},
      // A quote is searched for as typed.
      {8, "O'Neil", false, {"ONE"}},
      {8, "%", false, {}},
      {0, "O'Hara", false, {"C004"}},
      // Customers: active only when searching, exact narrows to the code.
      {0, "ferreteria", false, {"C002"}},
      {0, "C00", true, {}},
      {0, "C002", true, {"C002"}},
      {0, "", false, {"C002", "C003", "C004"}},
      // Items: hidden ones never; exact compares every column for equality.
      {2, "disco", false, {"A1"}},
      {2, "SONY", true, {"A1"}},
      {2, "disc", true, {}},
      {2, "", false, {"A1", "B2", "D4"}},
      {27, "O'Hara", false, {"D4"}},
      // Suppliers.
      {1, "dora", false, {"P1", "P2"}},
      {1, "", false, {"P1", "P2", "P3"}},
      // Purchases and numbering of the company and branch, by number only.
      {35, "12", false, {"12"}},
      {35, " 13 ", false, {"13"}},
      {35, "14", false, {}},
      {35, "", false, {"12", "13"}},
      {35, "12abc", false, {}},
      {35, "1 OR 1=1", false, {}},
      {43, "2", false, {"2"}},
      {43, "x", false, {}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << c.ficha << " '" << c.texto << "' exacta " << c.exacta);
    Busqueda b = busqueda(c.ficha, QString::fromUtf8(c.texto), c.exacta);
    const QString sql = consulta(b);
    // An empty string means the card has no query. Stopping here gives that reason, where running
    // it would only show a driver error.
    ASSERT_FALSE(sql.isEmpty());
    EXPECT_EQ(filas(sql), c.esperadas) << sql.toStdString();
  }
}

// Covers the searches of customers and suppliers that the mode or infoAdic01 switches away from
// the usual text search.
TEST_P(ConsultasBusqueda, ClientesDirectoYConMovimientos) {
  // A direct look-up finds the code itself, active or not, even with full
  // text allowed.
  Busqueda directo = busqueda(0, QStringLiteral("C001"));
  directo.modoBusqueda = QStringLiteral("directo");
  directo.textoCompleto = true;
  EXPECT_EQ(filas(consulta(directo, true)), Filas{QStringLiteral("C001")});
  // "C00" is contained in four codes, so an empty list shows that the direct mode compares the
  // whole code.
  directo.texto = QStringLiteral("C00");
  EXPECT_TRUE(filas(consulta(directo, true)).empty());

  // No text and any value: only customers with movements in this company,
  // inactive ones included.
  Busqueda movimientos = busqueda(0, QString());
  movimientos.infoAdic01 = QStringLiteral("x");
  // Of the three movements the first is C001 in EMP1, the second C003 in OTRA and the third
  // belongs to supplier P1. Only C001 passes, though its Activo is 0 and a search by text would
  // drop it.
  EXPECT_EQ(filas(consulta(movimientos)), Filas{QStringLiteral("C001")});
  // Suppliers read the same movement table by their own column. P1 has the one row with a
  // supplier, so P2 and P3 stay out.
  Busqueda proveedores = busqueda(1, QString());
  proveedores.infoAdic01 = QStringLiteral("1");
  EXPECT_EQ(filas(consulta(proveedores)), Filas{QStringLiteral("P1")});

  // The balance of this company and branch only.
  Busqueda saldo = busqueda(0, QStringLiteral("C002"), true);
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(consulta(saldo)));
  ASSERT_TRUE(q.next());
  // C002 owes 50 in branch S1 and 70 in S2. A query that forgot the branch would show 120 or a
  // second row, and the check after this one catches the latter. The column is found by its
  // caption, so a renamed caption fails here too.
  EXPECT_DOUBLE_EQ(q.value(q.record().indexOf(QStringLiteral("Saldo Pendiente"))).toDouble(), 50.0);
  EXPECT_FALSE(q.next());
  EXPECT_EQ(saldo.patronColumnas, QStringLiteral("_l"));
}

// Follows the item columns as warehouse, price list and second description come into play, then
// the values in them.
TEST_P(ConsultasBusqueda, ItemsPorDepositoYListaYSegundaDescripcion) {
  Busqueda sinDeposito = busqueda(2, QString());
  const QStringList base = columnas(consulta(sinDeposito));
  // The order of the first columns is part of what is checked: with the second description
  // switched on, "Descripción 2" takes index 4, where "Ref" stands now.
  EXPECT_EQ(base.mid(0, 5), (QStringList{QStringLiteral("idItem"), QStringLiteral("Código:"), QStringLiteral("Plu"),
                                          QStringLiteral("Descripción:"), QStringLiteral("Ref")}));
  EXPECT_FALSE(base.contains(QStringLiteral("Descripción 2")));
  EXPECT_TRUE(base.contains(QStringLiteral("NoInv")));
  EXPECT_EQ(sinDeposito.patronColumnas, QStringLiteral("_l__"));
  capItems2_ = true;
  EXPECT_EQ(columnas(consulta(sinDeposito)).value(4), QStringLiteral("Descripción 2"));
  // Switched back so the queries that follow are built without the extra column.
  capItems2_ = false;

  // For items infoAdic01 is the warehouse and infoAdic02 the price list. Both end up in the column
  // captions, as "Exist DEF" and "Precio 01".
  Busqueda conLista = busqueda(2, QStringLiteral("A1"), true);
  conLista.infoAdic01 = QStringLiteral("DEF");
  conLista.infoAdic02 = QStringLiteral("01");
  const QString sql = consulta(conLista);
  const QStringList cols = columnas(sql);
  EXPECT_TRUE(cols.contains(QStringLiteral("Exist DEF"))) << cols.join(u',').toStdString();
  EXPECT_TRUE(cols.contains(QStringLiteral("Precio 01"))) << cols.join(u',').toStdString();
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(sql));
  ASSERT_TRUE(q.next());
  // The main unit's stock of that warehouse; the price with the tax added.
  EXPECT_DOUBLE_EQ(q.value(q.record().indexOf(QStringLiteral("Exist DEF"))).toDouble(), 7.0);
  // A1 costs 100 in list 01 and isn't exempt, and the rate stored is 0.16, so 100 * 1.16 = 116.
  // The margin allows for engines that work the product out in floating point. The stock just
  // checked is 7, not the 99 of the secondary unit nor the 3 of warehouse OTRO.
  EXPECT_NEAR(q.value(q.record().indexOf(QStringLiteral("Precio 01"))).toDouble(), 116.0, 1e-6);
  // A second row would mean that another price list or stock row of A1 had multiplied the item.
  EXPECT_FALSE(q.next());

  Busqueda conDeposito = busqueda(2, QString());
  conDeposito.infoAdic01 = QStringLiteral("OTRO");
  EXPECT_TRUE(columnas(consulta(conDeposito)).contains(QStringLiteral("Exist OTRO")));
  // Only A1 has stock in OTRO, yet the three visible items are listed: the warehouse adds a column
  // and doesn't filter.
  EXPECT_EQ(filas(consulta(conDeposito)), (Filas{QStringLiteral("A1"), QStringLiteral("B2"), QStringLiteral("D4")}));
}

// Covers the conditions a caller adds to a search. Column names carry the qualifier of the query
// they go into, "I." for items and "Proveedores." for suppliers.
TEST_P(ConsultasBusqueda, ItemsActivosYCondicionesDelLlamador) {
  Busqueda b = busqueda(2, QString());
  b.soloActivo = true;
  EXPECT_EQ(filas(consulta(b)), (Filas{QStringLiteral("A1"), QStringLiteral("D4")}));

  b.filtros = {{QStringLiteral("I.idDepartamento"), FiltroBusqueda::Operador::Igual, QStringLiteral("XX")}};
  EXPECT_EQ(filas(consulta(b)), Filas{QStringLiteral("D4")});
  b.soloActivo = false;
  // Conditions are joined with AND. Not being GEN leaves A1 and B2, and being inactive leaves B2.
  // Joined with OR, A1 would be listed as well.
  b.filtros = {{QStringLiteral("I.idMarca"), FiltroBusqueda::Operador::Distinto, QStringLiteral("GEN")},
               {QStringLiteral("I.Activo"), FiltroBusqueda::Operador::Igual, false}};
  EXPECT_EQ(filas(consulta(b)), Filas{QStringLiteral("B2")});
  // A value with a quote is a value, not SQL.
  b.filtros = {{QStringLiteral("I.idMarca"), FiltroBusqueda::Operador::Igual, QStringLiteral("x' OR '1'='1")}};
  // filas() also fails on SQL the engine rejects, so this asks for a valid query that finds
  // nothing: the whole text, quotes included, was compared with the brand.
  EXPECT_TRUE(filas(consulta(b)).empty());
  // A column that is not a plain name lists nothing rather than everything.
  b.filtros = {{QStringLiteral("1=1 OR I.idItem"), FiltroBusqueda::Operador::EsNulo, {}}};
  EXPECT_TRUE(filas(consulta(b)).empty());

  Busqueda proveedores = busqueda(1, QStringLiteral("dora"));
  // "dora" finds P1 and P2, and P1 falls out with 5 days of credit. With the text cleared the
  // condition must still hold, which leaves P2 with 30 and P3 with 60.
  proveedores.filtros = {{QStringLiteral("Proveedores.DiasCredito"), FiltroBusqueda::Operador::Mayor, 10}};
  EXPECT_EQ(filas(consulta(proveedores)), Filas{QStringLiteral("P2")});
  proveedores.texto.clear();
  EXPECT_EQ(filas(consulta(proveedores)), (Filas{QStringLiteral("P2"), QStringLiteral("P3")}));
}

TEST_P(ConsultasBusqueda, TextoCompletoYSuRespaldo) {
  // Full text finds by word prefix, ranked, inactive customers too.
  Busqueda clientes = busqueda(0, QStringLiteral("ferret"));
  // Full text needs two things at once, the caller's permission here and the engine that
  // consulta() passes with its second argument.
  clientes.textoCompleto = true;
  const QString sqlFTS = consulta(clientes, true);
  EXPECT_TRUE(sqlFTS.contains(QStringLiteral("RangoFTS"))) << sqlFTS.toStdString();
  // C001 is inactive and the ordinary search for "ferreteria" leaves it out, so its presence also
  // tells the two forms apart.
  EXPECT_EQ(filas(sqlFTS), (Filas{QStringLiteral("C001"), QStringLiteral("C002")}));

  Busqueda items = busqueda(2, QStringLiteral("disco"));
  items.textoCompleto = true;
  const QString itemsFTS = consulta(items, true);
  EXPECT_TRUE(itemsFTS.contains(QStringLiteral("ORDER BY"))) << itemsFTS.toStdString();
  // C3 holds "Disco" too, but hidden items stay out of full text as well. Since filas() drops the
  // order, the ranking is only checked through the ORDER BY in the SQL.
  EXPECT_EQ(filas(itemsFTS), Filas{QStringLiteral("A1")});

  // Nothing but asterisks and quotes: the LIKE form, which finds nothing.
  items.texto = QStringLiteral("**\"\"");
  const QString respaldo = consulta(items, true);
  EXPECT_FALSE(respaldo.contains(QStringLiteral("RangoFTS"))) << respaldo.toStdString();
  EXPECT_TRUE(filas(respaldo).empty());
  // Exact, or not allowed by the caller: never full text.
  items.texto = QStringLiteral("disco");
  items.coincidenciaExacta = true;
  EXPECT_FALSE(consulta(items, true).contains(QStringLiteral("RangoFTS")));
  // Put back to false so that the last check depends on the caller's permission alone.
  items.coincidenciaExacta = false;
  items.textoCompleto = false;
  EXPECT_FALSE(consulta(items, true).contains(QStringLiteral("RangoFTS")));
}

// In the price card infoAdic01 names the price list, where the item card reads a warehouse from
// it.
TEST_P(ConsultasBusqueda, PreciosConYSinImpuestoPredeterminado) {
  Busqueda b = busqueda(15, QStringLiteral("A1"));
  b.infoAdic01 = QStringLiteral("02");
  const QString sql = consulta(b);
  EXPECT_TRUE(columnas(sql).contains(QStringLiteral("Más IVA"))) << columnas(sql).join(u',').toStdString();
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(sql));
  QStringList listadas;
  while (q.next()) listadas << q.value(0).toString() + u'/' + q.value(q.record().indexOf(QStringLiteral("Lista:"))).toString();
  // A1 is priced in lists 01 and 02, so a single entry shows that the list filters rows. A list of
  // strings is used here because a set would hide a repeated one.
  EXPECT_EQ(listadas, QStringList{QStringLiteral("A1/02")});
  // Without text: every price of the inventory in use.
  Busqueda todos = busqueda(15, QString());
  todos.infoAdic01 = QStringLiteral("02");
  // List 02 holds A1 and B2. D4 is priced only in list 01 and its cost row belongs to INV2.
  EXPECT_EQ(filas(consulta(todos)), (Filas{QStringLiteral("A1"), QStringLiteral("B2")}));

  // With no default tax the card gives no SQL at all, so a caller must check for an empty string
  // before running it.
  siglas_.reset();
  EXPECT_TRUE(consulta(b).isEmpty());
}

TEST_P(ConsultasBusqueda, CadaConsultaCorreEnEsteMotorYLasDemasFichasNoTienen) {
  // Goes one number past each end of the table, where Buscar may give a null pointer. Those
  // numbers must yield no query, the same as cards marked Ninguna.
  for (qint32 n = -1; n <= TablaFichas::kNumeroFichas; ++n) {
    const DatosFicha* d = TablaFichas::Buscar(n);
    const bool tiene = d && d->busqueda != DatosFicha::Busqueda::Ninguna;
    // Empty text, a letter and a digit, because cards that search by number treat the letter
    // apart, and text may be left out of the conditions altogether.
    for (const char* texto : {"", "a", "7"}) {
      for (const bool exacta : {false, true}) {
        SCOPED_TRACE(testing::Message() << n << " '" << texto << "' " << exacta);
        Busqueda b = busqueda(n, QString::fromLatin1(texto), exacta);
        b.infoAdic01 = QStringLiteral("DEF");
        const QString sql = consulta(b);
        EXPECT_EQ(!sql.isEmpty(), tiene) << sql.toStdString();
        // The rows don't matter. filas() holds the check that this engine accepts the SQL.
        if (!sql.isEmpty()) (void)filas(sql);
      }
    }
  }
  Busqueda formato = busqueda(35, QString());
  consulta(formato);
  // Card 35 leaves the pattern as it was sent, while card 11 below replaces it with its own.
  EXPECT_EQ(formato.patronColumnas, QStringLiteral("alllllllll"));
  formato = busqueda(11, QString());
  consulta(formato);
  EXPECT_EQ(formato.patronColumnas, QStringLiteral("___"));
}

// GoogleTest runs no TEST_P body until its suite is instantiated with parameters, which is done
// here with the engines.
VELMORA_EN_CADA_MOTOR(ConsultasBusqueda);

}  // namespace
