// The sales documents (reports 1, 17, 18, 19 and 20) on each engine, read
// through a workstation's connection (on MariaDB the daily login the
// program creates): the exact rows of a small sale with lines of every
// kind (another brand and the default one, a presentation of 12, a scale
// line, a personal description, a unit without item unit, removed and
// annulled lines), the printing options, the foreign currency, the e-mail
// and series columns by report and country, the payment slots, the serial
// texts with and without the serial table, hostile values and company
// scopes.
#include <gtest/gtest.h>

#include <QMap>
#include <QSqlError>
#include <QSqlQuery>
#include <functional>
#include <memory>
#include <vector>

#include "AplicacionReportesDePrueba.h"
#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "IInfoFiscalCliente.h"
#include "MensajesGuionados.h"
#include "RegistroServicios.h"
#include "clsDB.h"
#include "clsRecordset.h"
#include "computed/TablasTemporalesZel.h"
#include "engine/AlcanceCompania.h"
#include "engine/ContextoCorridaReporte.h"
#include "engine/EstadoReportes.h"
#include "engine/clsZelReportes.h"
#include "querybuilder/RamaDocumentosVenta.h"

namespace {

// Stands for SQL NULL in the comparisons, so that NULL and an empty text stay two different
// results: in the foreign currency cpoDETALLE_ALICUOTAIMPUESTO must be NULL while cpoTOTALNETO
// must be "". The tables of cases that hold plain char pointers spell the same "<NULL>" by hand,
// so a change here has to be made there too.
const QString kNulo = QStringLiteral("<NULL>");

// Gives the same titles whatever the country, so a title in a test that is not one of these, such
// as "Factura de Consumo", must have been chosen by the branch itself and not by the company's
// fiscal information.
class InfoFiscalDocumentos : public IInfoFiscalCliente {
 public:
  QString EtiquetaIdentificacionFiscal() const override { return QStringLiteral("RIF"); }
  QString TituloDocumentoFactura() const override { return QStringLiteral("FACTURA"); }
  QString TituloDocumentoNE() const override { return QStringLiteral("NOTA DE ENTREGA"); }
  QString TituloDocumentoPresupuesto() const override { return QStringLiteral("PRESUPUESTO"); }
  QString TituloDocumentoPedido() const override { return QStringLiteral("PEDIDO"); }
  QString TituloDocumentoNotaCredito() const override { return QStringLiteral("NOTA DE CRÉDITO"); }
  QString TituloDocumentoNotaDebito() const override { return QStringLiteral("NOTA DE DÉBITO"); }
};

// The program with the company's own texts the documents print.
class AplicacionDocumentos : public AplicacionReportesDePrueba {
 public:
  using AplicacionReportesDePrueba::AplicacionReportesDePrueba;
  // Each call builds a new object and hands it over to the caller; the application keeps none.
  std::unique_ptr<IInfoFiscalCliente> Compania_InfoFiscal() override {
    return std::make_unique<InfoFiscalDocumentos>();
  }
  QString Compania_NombreComercial() const override { return QStringLiteral("Tienda Uno"); }
  // The line break is there to be replaced: the expected header is "Linea..uno", a dot for each of
  // the two control characters. The company's footer set in SetUp has the same break and comes out
  // with two spaces instead.
  QString Compania_EncabezadoDocumentoL1() const override { return QStringLiteral("Linea\r\nuno"); }
  // An empty header line has to arrive as NULL, not as an empty text; the header check expects
  // cpoDATOSCOMPANIA_ENCL2 to be NULL.
  QString Compania_EncabezadoDocumentoL2() const override { return QString(); }
  QString Compania_EncabezadoDocumentoL3() const override { return QStringLiteral("Tres"); }
  // Amounts made into text follow this mask, so 1000 is expected as "1.000,00", with the dot for
  // thousands and the comma for decimals. Changing the mask changes nearly all the expected money
  // texts.
  QVariant DefaultMascaraMoneda() const override { return QStringLiteral("#,##0.00"); }
};

// One row of the document: column (lower case) -> value as read.
using Fila = QMap<QString, QVariant>;

// Tells three results apart: a column that is not in the row, a column that is NULL, and a value.
// The first gives its own text, so a renamed or dropped column makes the comparison fail with a
// readable message and can't pass for NULL.
QString Texto(const Fila& f, const char* columna) {
  const auto it = f.constFind(QString::fromLatin1(columna).toLower());
  if (it == f.cend()) return QStringLiteral("<sin columna>");
  return it->isNull() ? kNulo : clsRecordset::TextoDe(*it);
}
// Numbers as money, read back half to even to four decimals.
QString Numero(const Fila& f, const char* columna) {
  // Goes through a money value so that the expected text has no padding zeros: 185 is written
  // "185" and three quarters of a litre "0.75", however many decimals the engine returns for the
  // column.
  const auto it = f.constFind(QString::fromLatin1(columna).toLower());
  if (it == f.cend()) return QStringLiteral("<sin columna>");
  return it->isNull() ? kNulo : clsRecordset::MontoDe(*it).toString();
}
// Asks only whether the query has the column; one that is there with NULL counts as present. Use
// it for columns a report must leave out, and Texto for those it must leave empty.
bool Tiene(const Fila& f, const char* columna) { return f.contains(QString::fromLatin1(columna).toLower()); }

// Sale 100 is the full document, 101 starts without payments so that a test can add its own, and
// 102 has an exchange factor of 0. None of the two smaller sales has a row in Documentos. The ids
// are also written as literals in the inserts of SetUp and in several tests, so both places change
// together.
constexpr qint32 kVenta = 100;
constexpr qint32 kVentaPagos = 101;
constexpr qint32 kVentaSinFactor = 102;

// Rows are written through db() and the reports read them through puesto, which holds the
// station's connection. GoogleTest builds a new fixture for each test and engine, so a test may
// update or delete rows without restoring them.
class RamaDocumentosVentaDB : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or a fatal failure in the base SetUp only leaves that function, so it has to be asked
    // for here. Without this the inserts would run with no schema to receive them.
    if (IsSkipped() || HasFatalFailure()) return;
    // Rows come after the ones they refer to: brands, departments and units before items, items
    // before their units, customers before their branches and sales. Sale 100 is consistent in
    // itself: 1000 less 15, 10 and 5 is 970, and 160 of taxes make 1130. Its lines are not meant
    // to add up to that sub-total, since the printed totals are the ones stored in Ventas.
    const char* datos[] = {
        "INSERT INTO Marcas (idMarca, Descripcion) VALUES ('ACME', 'Acme')",
        "INSERT INTO Departamentos (idDepartamento, Descripcion, RotuloSerial) VALUES ('DTEL', 'Telefonos', 'IMEI')",
        "INSERT INTO Departamentos (idDepartamento, Descripcion, SonLicores, LicoresImportado) "
        "VALUES ('LIC', 'Licores', 1, 1)",
        "INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura, Mostrar) VALUES "
        "('UND', 'Unidad', 'Unidad', 'Und', 0), ('CJ', 'Caja', 'Caja', 'Cj', 1), "
        "('BOT', 'Botella', 'Botella', 'Bot', 0), ('KGR', 'Kilo', 'Kilogramo', 'Kgr', 0)",
        "INSERT INTO Items (idItem, Descripcion, Descripcion2, idMarca, idDepartamento, RequiereSeriales, "
        "Contenido, RotuloContenido, GradoAlcoholico) VALUES "
        "('TEL', 'Telefono', 'Negro', 'ACME', 'DTEL', 1, 0, NULL, 0), "
        "('CAF', 'Cafe', NULL, 'DEF', 'LIC', 0, 750, 'ml', 40), "
        "('QUE', 'Queso', NULL, 'DEF', 'DEF', 0, 1, 'l', 0)",
        "INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal, Multiplicador, AbreviaturaPrincipal) VALUES "
        "('TEL', 'UND', 1, 1, NULL), ('CAF', 'CJ', 1, 12, 'CJ12'), ('QUE', 'KGR', 1, 1, NULL)",
        "INSERT INTO CategoriasRenglones (idCategoria, Descripcion) VALUES ('REG', 'Regalo')",
        "INSERT INTO Personal (idPersonal, Descripcion, Nombre) VALUES ('V01', 'Ana', 'Ana Pérez')",
        "INSERT INTO Clientes (idCliente, Descripcion, RIF, Direccion) VALUES ('C1', 'Cliente Uno', 'J-1', 'Calle 9')",
        "INSERT INTO ClientesSedes (idCliente, idSede, Descripcion, Direccion, PersonaContacto) VALUES "
        "('C1', 'S1', 'Sede', 'Calle 1', 'Luis')",
        "INSERT INTO DireccionesPaises (idPais, NombreCorto) VALUES ('ZZ', 'Prueba')",
        "INSERT INTO DireccionesEstados (idPais, idEstado, Nombre) VALUES ('ZZ', 'E1', 'Mérida')",
        "INSERT INTO DireccionesMunicipios (idPais, idEstado, idMunicipio, Nombre) VALUES "
        "('ZZ', 'E1', 'M1', 'Libertador')",
        "INSERT INTO DireccionesParroquias (idPais, idEstado, idMunicipio, idParroquia, Nombre) VALUES "
        "('ZZ', 'E1', 'M1', 'P1', 'El Llano')",
        "INSERT INTO ClientesSedesDirecciones (idCliente, idSede, idPais, idEstado, idMunicipio, idParroquia) "
        "VALUES ('C1', 'S1', 'ZZ', 'E1', 'M1', 'P1')",
        "INSERT INTO Ventas (idVenta, idCliente, idSede, idUsuario, RealizadoPor, VentaRealizada, SubTotal, "
        "Descuentos, OtroDescuento, DescuentoPrP, Impuestos, GranTotal, FactorDeCambioUtilizado, "
        "MonedaExtranjeraUtilizada, Notas, DescripcionModoPago, DocumentoCompra, FechaCreacion) VALUES "
        "(100, 'C1', 'S1', 'V01', 'CAJERO', 1, 1000, 15, 10, 5, 160, 1130, 4, 'USD', 'Nota', 'Contado', 'OC-9', "
        "'2026-03-01 10:00:00'), "
        "(101, 'C1', 'S1', 'V01', 'CAJERO', 1, 10, 0, 0, 0, 0, 10, 1, NULL, NULL, NULL, NULL, NULL), "
        "(102, 'C1', 'S1', 'V01', 'CAJERO', 1, 10, 0, 0, 0, 0, 10, 0, 'USD', NULL, NULL, NULL, NULL)",
        "INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero, Serie, ResolucionTexto, PieDocumento) VALUES "
        "(100, 0, 12, 'A-', 'B', 'Res 1', 'Gracias'), (100, 1, 7, NULL, 'DEF', NULL, NULL)",
        "INSERT INTO Cajas (idCaja, Descripcion) VALUES ('K1', 'Caja uno')",
        "INSERT INTO OperacionCaja (idOperacionCaja, Descripcion, Entrada, Sistema) VALUES ('VTA', 'Venta', 1, 0)",
        "INSERT INTO FormasDePago (idFormaDePago, Descripcion) VALUES ('TICKETS', 'Tickets'), "
        "('DEPOSITOB', 'Deposito'), ('OTRA', 'Otra')",
    };
    // The statements are read as UTF-8 because some names carry accents that the tests compare
    // later, such as "Ana Pérez" and "Mérida".
    for (const char* s : datos) sql(QString::fromUtf8(s));
    // The sale's lines: another brand with serials, a discount and a size;
    // a presentation of 12 in a liquor department; a scale line; a removed
    // and an annulled line (neither printed nor counted); a personal
    // description; a unit the item does not have.
    telefono = linea("TEL", "UND", "2", "MI.PrecioTotalNeto=200,MI.DescuentoTotalNeto=15,MI.RequiereSeriales=1");
    // Three boxes with a multiplier of 12 make 36 units; at 750 ml each that is 0.75 litres a unit
    // and 27 litres in all. The 4 packages of this line are the whole of cpoTOTALBULTOS, and its
    // category REG is what prints "Regalo".
    cafe = linea("CAF", "CJ", "3",
                 "MI.Exento=1,MI.ContieneInfoPresentacion=1,MI.InfoPresentacionPzas=12,"
                 "MI.InfoPresentacionUnidad=BOT,MI.ContieneInfoBulto=1,MI.InfoBultoPzas=4,MI.CategoriaRenglon=REG");
    // The scale flag changes the unit's text: this line prints "Kg" although the unit's own
    // abbreviation is "Kgr" and the unit has Mostrar at 0, which leaves the phone's abbreviation
    // NULL.
    queso = linea("QUE", "KGR", "1.25", "MI.UtilizaBalanzaVenta=1");
    // Quantities that would show at once if they were counted: this line would raise the packages
    // from 4 to 14 and the pieces by 5, and the annulled one after it would add 7 more pieces.
    linea("TEL", "UND", "5", "MI.Quitado=1,MI.ContieneInfoBulto=1,MI.InfoBultoPzas=10");
    linea("TEL", "UND", "7", "MI.Anulado=1");
    // Same item and unit as the earlier coffee line, so the tests tell the two apart by their
    // description. The personal text replaces the item's name in the printed description, but
    // cpoDETALLE_DESCRIPCION12 keeps "Cafe".
    personal = linea("CAF", "CJ", "1", "MI.TieneDescripcionPersonal=1,MI.DescripcionPersonal=Café molido");
    // ItemsUnidades has no row for QUE with the unit DEF. The line must still print, with its code
    // and quantity, while what is read through the item's unit comes out NULL.
    sinUnidad = linea("QUE", "DEF", "1", "");
    // Only the pattern with TipoCantidad 1 is expected in cpoDETALLE_DESCRIPCIONTALLA. The second
    // row is there to show that another kind neither replaces "Talla M" nor repeats the line.
    sql(QStringLiteral("INSERT INTO MovimientoInventario_Patrones_A (idMovimientoInventario, TipoCantidad, "
                       "Descripcion) VALUES (") +
        QString::number(telefono) + QStringLiteral(", 1, 'Talla M'), (") + QString::number(telefono) +
        QStringLiteral(", 2, 'Otra talla')"));
    // One serial on the phone line. With the department's label IMEI it must print as "IMEI: S1.",
    // and it is also why each run for sale 100 writes exactly one row of serials.
    sql(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (idMovimientoInventario, Serial, "
                       "idItemCompuesto) VALUES (") +
        QString::number(telefono) + QStringLiteral(", 'S1', 'TEL')"));
    // Sales 101 and 102 get a single line each, so a test that prints them expects exactly one
    // row.
    linea("QUE", "KGR", "1", "", kVentaPagos);
    linea("QUE", "KGR", "1", "", kVentaSinFactor);
    // 500, 300 and 330 add up to the sale's total of 1130. The order of insertion matters, as the
    // payments that are not cash take slots 2 and 3 in the order of their movements.
    pago(kVenta, "EFECTIVO", "500");
    pago(kVenta, "CHQ", "300", "123", "BAN");
    pago(kVenta, "TCREDITO", "330");

    QSqlDatabase estacion;
    QString error;
    // Stops SetUp if the station can't connect, since everything after it needs that connection.
    // TearDown runs even then.
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("documentos"), estacion, error))
        << error.toStdString();
    // The application and the connector reach the database through puesto, so it must have its
    // connection before the first Preparar.
    puesto.Conexion(estacion);
    // This country stays the same in all the tests. Those that print for another country set it in
    // the AlcanceCompania they pass to Preparar, and the results follow that one.
    app.Compania_().Nombre = QStringLiteral("Compañía Uno");
    app.Compania_().Direccion = QStringLiteral("Av. Principal");
    app.Compania_().PieDocumento = QStringLiteral("Gracias\r\npor su compra");
    app.Compania_().Telefonos = QStringLiteral("0212-555");
    app.Compania_().RIF = QStringLiteral("J-123");
    app.Compania_().Pais = QStringLiteral("ve");
    // The fixture keeps its own reference beside the registry's, so that TearDown, or a test in
    // the middle of its run, can withdraw exactly this service.
    tablas = std::make_shared<TablasTemporalesZel>();
    RegistroServicios::Instalar<TablasTemporalesReporte>(tablas);
  }
  void TearDown() override {
    // The order matters. Destroying the reports object deletes the serial rows of its runs, which
    // needs the service and the connection still in place. Then puesto lets go of its copy of the
    // connection before the station closes it, and the base comes last because closing the station
    // still uses db().
    reportes.reset();
    RegistroServicios::RetirarSiEs<TablasTemporalesReporte>(tablas.get());
    puesto.Conexion(QSqlDatabase());
    estacion_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }

  // The assertion leaves only this function, so after a failed statement the caller goes on with
  // the next one and the test is still marked as failed, with the statement and the engine's
  // message in the log.
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // A sale line (kind 2) with its own column values "MI.Columna=valor".
  qint32 linea(const char* item, const char* unidad, const char* cant, const char* otros, qint32 venta = kVenta) {
    // Every line starts with these six columns and a unit price of 100; tests that need another
    // price update the row afterwards. A column named here must not be given again in otros, or
    // the insert would name it twice.
    QStringList columnas{QStringLiteral("Tipo"),     QStringLiteral("idVenta"), QStringLiteral("idItem"),
                         QStringLiteral("idUnidad"), QStringLiteral("Cant"),    QStringLiteral("PrecioUnitario")};
    // The quantity is bound as text, so "1.25" reaches the engine as written and never passes
    // through a floating point number.
    QVariantList valores{2,  venta, QString::fromLatin1(item), QString::fromLatin1(unidad), QString::fromLatin1(cant),
                         100};
    // The pairs are cut at commas, so a value can't contain one. In "MI.Exento=1" the sign is at
    // position 9, mid(3, 6) gives the column "Exento" and the rest is the value "1". Only the
    // first equals sign counts, so a value may hold others. An empty list adds no column.
    for (const QString& par : QString::fromUtf8(otros).split(u',', Qt::SkipEmptyParts)) {
      const qsizetype igual = par.indexOf(u'=');
      columnas << par.mid(3, igual - 3);
      valores << par.mid(igual + 1);
    }
    QStringList marcas;
    // One mark for each column, whatever number otros added, keeps the list of marks and the bound
    // values equal in length. Only the column names become part of the statement.
    for (qsizetype i = 0; i < columnas.size(); ++i) marcas << QStringLiteral("?");
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO MovimientoInventario_A (") + columnas.join(u',') +
              QStringLiteral(") VALUES (") + marcas.join(u',') + u')');
    for (const QVariant& v : valores) q.addBindValue(v);
    // GoogleTest's ASSERT macros return without a value, so they can't be used in a function that
    // returns an id; a failure is recorded here and the test goes on.
    EXPECT_TRUE(q.exec()) << q.lastError().text().toStdString();
    // The key the engine gave the line. Callers use it to hang patterns and serials on the line or
    // to change its prices.
    return q.lastInsertId().toInt();
  }
  void pago(qint32 venta, const char* forma, const char* monto, const char* documento = nullptr,
            const char* banco = nullptr) {
    QSqlQuery q(db());
    q.prepare(
        QStringLiteral("INSERT INTO MovimientoCaja (idCaja, idOperacionCaja, idVenta, idFormaDePago, Monto, "
                       "Documento, idBanco) VALUES ('K1', 'VTA', ?, ?, ?, ?, ?)"));
    q.addBindValue(venta);
    q.addBindValue(QString::fromLatin1(forma));
    q.addBindValue(QString::fromLatin1(monto));
    // A missing document or bank is bound as NULL, not as an empty text. The payment then prints
    // under its plain name, "Tarjeta Crédito:", where the cheque that has both prints "Cheque No.
    // 123 BAN:".
    q.addBindValue(documento ? QVariant(QString::fromLatin1(documento)) : QVariant(QMetaType(QMetaType::QString)));
    q.addBindValue(banco ? QVariant(QString::fromLatin1(banco)) : QVariant(QMetaType(QMetaType::QString)));
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }

  // Built on first use and shared by all the runs of a test, because the serial rows of those runs
  // last as long as this object. After a reset the next call builds a new one.
  clsZelReportes& Reportes() {
    if (!reportes) reportes = std::make_unique<clsZelReportes>(conector);
    return *reportes;
  }
  // Sets all three options at once, so a case in a loop never inherits one from the case before
  // it.
  void Opciones(bool sinSerialesOficina, qint32 descripcion, qint32 orden) {
    OpcionesDocumento o;
    o.DocFormaLibreSinSeriales = sinSerialesOficina;
    o.DocPresentacionDescripcion = descripcion;
    o.DocOrdenRenglones = orden;
    // Called only for its effect: the reports object has to exist before its current state is
    // given the options.
    Reportes();
    EstadoReportes::Actual()->Documentos(o);
  }
  // The values the issuing code sends, with the tax engine's columns.
  static ParametrosReporte Valores(qint64 venta, qint64 tipo, bool extranjera = false) {
    // Sale, currency and kind are typed values, while the last two are extra columns the query
    // returns as they are. The tax label is also one the branch fills in by itself in the foreign
    // currency, which is the clash the foreign currency test looks at.
    ParametrosReporte p;
    p.Entero(QStringLiteral("idVenta"), venta);
    p.Indicador(QStringLiteral("MonedaExtranjera"), extranjera);
    p.Entero(QStringLiteral("TipoEmitido"), tipo);
    p.ColumnaConstante(QStringLiteral("cpoETIQUETAIMPUESTO"), QStringLiteral("IVA"));
    p.ColumnaConstante(QStringLiteral("cpoIMPUESTO_IVA_001"), QStringLiteral("16,00"));
    return p;
  }
  bool Preparar(int reporte, const ParametrosReporte& p,
                std::shared_ptr<const AlcanceCompania> alcance = std::make_shared<AlcanceCompania>()) {
    // Starts from an empty context on each call. A refused run is recognised by its empty SQL and
    // values, and leftovers of the previous run would hide that.
    contexto = ContextoCorridaReporte{};
    contexto.Modulo = QStringLiteral("REPORTES");
    contexto.ClaveReporte = QStringLiteral("REPORTES_") + QString::number(reporte);
    contexto.Modo = 0;
    contexto.Parametros = p;
    contexto.Alcance = std::move(alcance);
    // A new branch for every run, so nothing can pass from one document to the next except through
    // the reports object and the database. The default scope is likewise a new empty one on each
    // call; a null scope is accepted too.
    return RamaDocumentosVenta().Preparar(Reportes(), contexto);
  }
  // The rows of the prepared query, read through the station.
  std::vector<Fila> Filas() {
    // Reads whatever the last successful Preparar left in contexto, so the two are called in
    // pairs. If the query can't be opened the failure is recorded and the result is probably
    // empty, which is why most callers check the number of rows before they index them.
    std::vector<Fila> r;
    clsRecordset rs;
    EXPECT_TRUE(puesto.AbrirRsParam(rs, contexto.SQL, contexto.Valores)) << puesto.UltimoError().text().toStdString();
    for (; !rs.Eof(); rs.MoveNext()) {
      Fila f;
      // Names are stored in lower case, so the helpers find a column however a test spells it. Two
      // columns of the same name fall into one entry here, and the later value wins; a test about
      // repeated columns has to read the recordset itself.
      for (int i = 0; i < rs.NumeroCampos(); ++i) f.insert(rs.NombreCampo(i).toLower(), rs.Valor(i));
      r.push_back(f);
    }
    return r;
  }
  QStringList Codigos(const std::vector<Fila>& filas) {
    QStringList r;
    // Gives the codes in the order the rows were read, so one comparison checks both which lines
    // print and how they are sorted.
    for (const Fila& f : filas) r << Texto(f, "cpoDETALLE_CODIGOITEM");
    return r;
  }

  // The order of these members is part of the design: the application holds the address of puesto
  // and the connector that of the application, so each is declared after what it points to and is
  // destroyed before it.
  EstacionDiaria estacion_;
  // Collects what the program would have shown to the user. The tests look at preguntas() to tell
  // a refusal that is explained from one that is silent.
  MensajesGuionados mensajes;
  EntornoTemporal entorno;
  clsDB puesto;
  AplicacionDocumentos app{&puesto};
  std::shared_ptr<ConectorReportesDePrueba> conector = std::make_shared<ConectorReportesDePrueba>(&app);
  std::shared_ptr<TablasTemporalesZel> tablas;
  std::unique_ptr<clsZelReportes> reportes;
  ContextoCorridaReporte contexto;
  qint32 telefono = 0, cafe = 0, queso = 0, personal = 0, sinUnidad = 0;
};

// What every line of the office invoice shows of itself.
struct LineaEsperada {
  // Only the columns listed are compared. Those in textos are compared as read, and those in
  // numeros as money, so a number listed under textos would depend on how the engine writes it.
  const char* codigo;
  QMap<QString, QString> textos;
  QMap<QString, QString> numeros;
};

TEST_P(RamaDocumentosVentaDB, BothInvoicesPrintExactlyTheirPrintedLines) {
  // The office and the cash invoice share one set of expectations under the default options; a
  // difference between them would show up under the trace of its report.
  for (int reporte : {19, 1}) {
    SCOPED_TRACE(testing::Message() << "report " << reporte);
    ASSERT_TRUE(Preparar(reporte, Valores(kVenta, 0)));
    EXPECT_TRUE(contexto.DescripcionFiltro.isEmpty());
    const std::vector<Fila> filas = Filas();
    // The label comes from the item's department, RotuloSerial of DTEL, and not from the item or
    // the brand.
    const QString serial = QStringLiteral("IMEI: S1.");
    const std::vector<LineaEsperada> esperadas = {
        {"TEL",
         {{"cpoDETALLE_MARCADOREXENTO", kNulo},
          {"cpoDETALLE_DESCRIPCIONITEM", "Telefono Negro"},
          {"cpoDETALLE_MARCA", "ACME"},
          {"cpoDETALLE_DESCRIPCION12", "Telefono Negro"},
          {"cpoDETALLE_NOMBREITEMCONMARCA", "ACME: Telefono Negro"},
          {"cpoDETALLE_NOMBREITEMCONMARCA_UNIDADES", "ACME: Telefono"},
          {"cpoDETALLE_UNIDAD_NOMBRECOMPLETO", kNulo},
          {"cpoDETALLE_UNIDAD_ABREVIATURA", kNulo},
          {"cpoDETALLE_UNIDAD_ABREVIATURA_SIEMPRE", "Und"},
          {"cpoDETALLE_UNIDAD_ABREVIATURAPIEZA", "Pza"},
          {"cpoDETALLE_EMPAQUE_DESC1", "Und"},
          {"LIC_ImportadoNacional", "N"},
          {"cpoDETALLE_SERIALES", serial},
          {"cpoDETALLE_DESCRIPCIONTALLA", "Talla M"},
          {"cpoDETALLE_CRDESC", kNulo}},
         {{"cpoDETALLE_CANTIDAD", "2"},
          {"cpoDETALLE_NETO", "185"},
          {"cpoDETALLE_PORCENTAJEDESCUENTO", "7.5"},
          {"cpoDETALLE_PORCENTAJEDESCUENTOS", "750"},
          {"cpoIUS_TotalUnidades", "2"},
          {"cpoIUS_ContenidoUnidad_Litros", "0"}}},
        {"CAF",
         {{"cpoDETALLE_MARCADOREXENTO", "E"},
          {"cpoDETALLE_DESCRIPCIONITEM", "Cafe"},
          {"cpoDETALLE_MARCA", "DEF"},
          {"cpoDETALLE_NOMBREITEMCONMARCA", "Cafe"},
          {"cpoDETALLE_NOMBREITEMCONMARCA_UNIDADES", "Cj Cafe"},
          {"cpoDETALLE_UNIDAD_NOMBRECOMPLETO", "Caja"},
          {"cpoDETALLE_UNIDAD_ABREVIATURA", "Cj"},
          {"cpoDETALLE_UNIDAD_ABREVIATURA_SIEMPRE", "CJ12"},
          {"cpoDETALLE_UNIDAD_ABREVIATURAPIEZA", "Cj"},
          {"cpoDETALLE_EMPAQUE_DESC1", "Cj de12 Bot"},
          {"LIC_ImportadoNacional", "I"},
          {"cpoDETALLE_SERIALES", kNulo},
          {"cpoDETALLE_DESCRIPCIONTALLA", kNulo},
          {"cpoDETALLE_CRDESC", "Regalo"},
          {"cpoDETALLE_CRCODIGO", "REG"}},
         {{"cpoDETALLE_CANTIDAD", "3"},
          {"cpoDETALLE_CANTIDADBULTOS", "4"},
          {"cpoDETALLE_PORCENTAJEDESCUENTO", kNulo},
          {"cpoIUS_Multiplicador", "12"},
          {"cpoIUS_TotalUnidades", "36"},
          {"cpoIUS_ContenidoUnidad_Litros", "0.75"},
          {"cpoIUS_ContenidoTotal_Litros", "27"},
          {"LIC_GradoAlcoholico", "40"}}},
        {"QUE",
         {{"cpoDETALLE_DESCRIPCIONITEM", "Queso"},
          {"cpoDETALLE_NOMBREITEMCONMARCA", "Queso"},
          {"cpoDETALLE_NOMBREITEMCONMARCA_UNIDADES", "Queso"},
          {"cpoDETALLE_UNIDAD_ABREVIATURA", "Kg"},
          {"cpoDETALLE_UNIDAD_ABREVIATURA_SIEMPRE", "Kgr"},
          {"cpoDETALLE_UNIDAD_ABREVIATURAPIEZA", "Kg"},
          {"cpoDETALLE_EMPAQUE_DESC1", "Kgr"}},
         {{"cpoDETALLE_CANTIDAD", "1.25"},
          {"cpoIUS_ContenidoUnidad_Litros", "1"},
          {"cpoIUS_ContenidoTotal_Litros", "1.25"}}},
        {"CAF",
         {{"cpoDETALLE_MARCADOREXENTO", kNulo},
          {"cpoDETALLE_DESCRIPCIONITEM", "Café molido"},
          {"cpoDETALLE_DESCRIPCION12", "Cafe"},
          {"cpoDETALLE_NOMBREITEMCONMARCA", "Café molido"},
          {"cpoDETALLE_NOMBREITEMCONMARCA_UNIDADES", "Café molido"},
          {"cpoDETALLE_EMPAQUE_DESC1", "Cj"}},
         {{"cpoDETALLE_CANTIDAD", "1"}}},
        // Reached through the item unit, the item is missing on this line.
        {"QUE",
         {{"cpoDETALLE_MARCA", kNulo},
          {"cpoDETALLE_DESCRIPCIONITEM", kNulo},
          {"cpoDETALLE_NOMBREITEMCONMARCA", kNulo},
          {"cpoDETALLE_UNIDAD_ABREVIATURA", kNulo},
          {"cpoDETALLE_UNIDAD_ABREVIATURA_SIEMPRE", kNulo},
          {"cpoDETALLE_UNIDAD_ABREVIATURAPIEZA", "Pza"},
          {"cpoDETALLE_EMPAQUE_DESC1", kNulo},
          {"LIC_ImportadoNacional", "N"}},
         {{"cpoDETALLE_CANTIDAD", "1"}, {"cpoIUS_Multiplicador", kNulo}}},
    };
    // Must stop the test on a difference, because the loop uses one index for both vectors.
    ASSERT_EQ(filas.size(), esperadas.size());
    for (std::size_t i = 0; i < filas.size(); ++i) {
      SCOPED_TRACE(testing::Message() << "line " << i);
      EXPECT_EQ(Texto(filas[i], "cpoDETALLE_CODIGOITEM"), QString::fromLatin1(esperadas[i].codigo));
      for (auto it = esperadas[i].textos.cbegin(); it != esperadas[i].textos.cend(); ++it)
        EXPECT_EQ(Texto(filas[i], it.key().toLatin1().constData()), it.value()) << it.key().toStdString();
      for (auto it = esperadas[i].numeros.cbegin(); it != esperadas[i].numeros.cend(); ++it)
        EXPECT_EQ(Numero(filas[i], it.key().toLatin1().constData()), it.value()) << it.key().toStdString();
    }

    // The same header on every row.
    const QMap<QString, QString> cabecera = {
        {"cpoDATOSCOMPANIA_NOMBRE", "Compañía Uno"},
        {"cpoDATOSCOMPANIA_DIRECCION", "Av. Principal"},
        {"cpoDATOSCOMPANIA_PIEDOCUMENTO", "Gracias  por su compra"},
        {"cpoDATOSCOMPANIA_NOMBRECOMERCIAL", "Tienda Uno"},
        {"cpoDATOSCOMPANIA_TELEFONOS", "TEL: 0212-555"},
        {"cpoDATOSCOMPANIA_RIF", "RIF J-123"},
        {"cpoDATOSCOMPANIA_ENCL1", "Linea..uno"},
        {"cpoDATOSCOMPANIA_ENCL2", kNulo},
        {"cpoDATOSCOMPANIA_ENCL3", "Tres"},
        {"cpoCOMPANIA_ETIQUETA_RIF", "RIF"},
        {"cpoETIQUETAIMPUESTO", "IVA"},
        {"cpoIMPUESTO_IVA_001", "16,00"},
        {"cpoCodigoUsuario", "CAJERO"},
        {"cpoCODIGOVENTA", "100"},
        {"cpoCODIGOCLIENTE", "C1"},
        {"cpoUSUARIO", "V01"},
        {"cpoDESCRIPCIONMODOPAGO", "Contado"},
        {"cpoDOCUMENTOCOMPRA", "OC-9"},
        {"cpoNOTAS", "Nota"},
        // Printed lines only: neither the removed nor the annulled line.
        {"cpoTOTALPIEZAS", "8,25"},
        {"cpoTOTALBULTOS", "4"},
        {"cpoSUBTOTAL", "1.000,00"},
        {"cpoDESCUENTOS", "25,00"},
        {"cpoDESCUENTOPRP", "5,00"},
        {"cpoTOTALNETO", "970,00"},
        {"cpoIMPUESTOS", "160,00"},
        {"cpoGRANTOTAL", "1.130,00"},
        {"cpoDOCFACTURANUMERO", "A-00012"},
        {"cpoFormaDePagoDesc2", "Cheque No. 123 BAN:"},
        {"cpoFormaDePagoMonto2", "300,00"},
        {"cpoFormaDePagoDesc3", "Tarjeta Crédito:"},
        {"cpoFormaDePagoMonto3", "330,00"},
        {"cpoFormaDePagoDesc4", kNulo},
        {"cpoFormaDePagoMonto9", kNulo},
        {"cpoFormaDePagoDesc1", "Efectivo:"},
        {"cpoFormaDePagoMonto1", "500,00"},
        {"cpoTITULODOCUMENTO", "FACTURA"},
        {"cpoETIQUETATOTALNETO", "NETO:"},
        {"cpoETIQUETATOTALGENERAL", "TOTAL GENERAL:"},
        {"cpoDOCUMENTO_RESOLUCIONTEXTO", "Res 1"},
        {"cpoDOCUMENTO_NUMERO", "12"},
        {"cpoDOCUMENTO_PREFIJO", "A-"},
        {"cpoDOCUMENTO_TEXTO", "A-00012"},
        {"cpo_PIEDOCUMENTO", "Gracias"},
        {"cpo_CLIENTE_NOMBRE", "Cliente Uno"},
        {"cpoCLIENTE_RIF", "J-1"},
        {"cpoCLIENTE_DIRECCION", "Calle 9"},
        {"cpoSerieDoc", "SERIE B"},
        {"cpoSEDEPERSONACONTACTO", "Luis"},
        {"cpoSEDEDIRECCION", "Calle 1"},
        {"cpoDIRE", "Mérida"},
        {"cpoDIRM", "Libertador"},
        {"cpoDIRP", "El Llano"},
        {"cpoDIRU", "MÉRIDA LIBERTADOR EL LLANO"},
        {"CFDIIdentificadorFiscal", kNulo},
        {"cpoVENDEDORNOMBRE", "Ana Pérez"},
    };
    // Worked values: 15 and 10 print as discounts of 25,00, and 1000 less 25 and 5 leaves 970,00.
    // The pieces are 2 + 3 + 1.25 + 1 + 1 = 8.25, with the line of the missing unit counted as
    // well. The number 12 is filled to five digits behind its prefix, "A-00012", and cpoDIRU joins
    // state, municipality and parish in capitals.
    for (const Fila& f : filas)
      for (auto it = cabecera.cbegin(); it != cabecera.cend(); ++it)
        EXPECT_EQ(Texto(f, it.key().toLatin1().constData()), it.value()) << it.key().toStdString();
    // An invoice outside Mexico has no e-mail columns.
    EXPECT_FALSE(Tiene(filas[0], "cpoEmail_Tipo"));
  }
  // Neither invoice may have put a message before the user on its way to the query.
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(RamaDocumentosVentaDB, ReportAndCountryChooseTheMailSeriesTitleAndDocumentRow) {
  // Gives the invoice of sale 100 its fiscal identifier by selecting its generated key, which the
  // test doesn't know. The delivery note of the same sale gets none.
  sql(
      QStringLiteral("INSERT INTO DocumentosExt (idFactura, Tipo, IdentificadorFiscal) "
                     "SELECT idFactura, 'CFDIV32', 'UUID-1' FROM Documentos WHERE idVenta = 100 AND Tipo = 0"));
  // Reports 17, 18 and 20 carry e-mail columns here with the country "ve"; the invoice reports
  // have them only for Mexico, in capitals or not. The series is that of the invoice alone: the
  // delivery note, whose series is DEF, gives NULL. Sale 100 has no document of kinds 2, 4 or 6,
  // so their number is NULL while the title still follows the kind.
  const struct {
    int reporte;
    qint64 tipo;
    const char* pais;
    const char* correo;  // nullptr: no e-mail columns
    const char* asunto;
    const char* serie;
    const char* titulo;
    const char* numero;  // the document of that kind, "<NULL>" when none
    const char* texto;   // its number as the till and the book spell it
    bool cfdi;
  } casos[] = {
      {1, 0, "ve", nullptr, nullptr, "SERIE B", "FACTURA", "12", "A-00012", false},
      {19, 6, "ve", nullptr, nullptr, "<NULL>", "NOTA DE CRÉDITO", "<NULL>", "<NULL>", false},
      {17, 1, "ve", "A continuación enviamos la nota de entrega solicitada", "Nota de Entrega", "<NULL>",
       "NOTA DE ENTREGA", "7", "00007", false},
      {18, 2, "ve", "A continuación enviamos la cotización solicitada", "Cotización", "<NULL>", "PRESUPUESTO", "<NULL>",
       "<NULL>", false},
      {20, 4, "ve", "A continuación enviamos el pedido", "Pedido", "<NULL>", "PEDIDO", "<NULL>", "<NULL>", false},
      {19, 0, "MX", "A continuación enviamos adjunto el CFDI solicitado, asi como su representación en formato PDF.",
       "Comprobante CFDI solicitado", "SERIE B", "FACTURA", "12", "A-00012", true},
      {1, 0, "mx", "A continuación enviamos adjunto el CFDI solicitado, asi como su representación en formato PDF.",
       "Comprobante CFDI solicitado", "SERIE B", "FACTURA", "12", "A-00012", true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(testing::Message() << "report " << c.reporte << " kind " << c.tipo << " " << c.pais);
    auto alcance = std::make_shared<AlcanceCompania>();
    alcance->CompaniaPais = QString::fromLatin1(c.pais);
    ASSERT_TRUE(Preparar(c.reporte, Valores(kVenta, c.tipo), alcance));
    const std::vector<Fila> filas = Filas();
    // All five lines are expected even when the sale has no document of that kind: a missing
    // document may empty its columns but must not take lines away.
    ASSERT_EQ(filas.size(), 5u);
    const Fila& f = filas.front();
    if (c.correo) {
      EXPECT_EQ(Texto(f, "cpoEmail_Tipo"), QStringLiteral("2"));
      // The capitals are harmless, since the lookup and the stored names are both in lower case.
      EXPECT_EQ(Texto(f, "CPOEMAIL_ID"), QStringLiteral("C1"));
      EXPECT_EQ(Texto(f, "cpoEmail_Contenido"), QString::fromUtf8(c.correo));
      EXPECT_EQ(Texto(f, "cpoEmail_Titulo"), QString::fromUtf8(c.asunto));
    } else {
      EXPECT_FALSE(Tiene(f, "cpoEmail_Tipo"));
    }
    // Checked in both directions: these columns belong to the Mexican invoice, and the e-mails of
    // the other reports must not have them.
    EXPECT_EQ(Tiene(f, "cpoEmail_NumeroDocumento"), c.cfdi);
    if (c.cfdi) {
      EXPECT_NE(Texto(f, "cpoEmail_NumeroDocumento"), QStringLiteral("0"));
      EXPECT_EQ(Texto(f, "cpoEmail_TipoDocumento"), QStringLiteral("CFDIV32"));
      EXPECT_EQ(Texto(f, "CFDIIdentificadorFiscal"), QStringLiteral("UUID-1"));
    }
    EXPECT_EQ(Texto(f, "cpoSerieDoc"), QString::fromLatin1(c.serie));
    EXPECT_EQ(Texto(f, "cpoTITULODOCUMENTO"), QString::fromUtf8(c.titulo));
    EXPECT_EQ(Texto(f, "cpoDOCUMENTO_NUMERO"), QString::fromLatin1(c.numero));
    EXPECT_EQ(Texto(f, "cpoDOCUMENTO_TEXTO"), QString::fromLatin1(c.texto));
    // The totals keep the sale's invoice whatever kind is printed.
    EXPECT_EQ(Texto(f, "cpoDOCFACTURANUMERO"), QStringLiteral("A-00012"));
  }
}

// An invoice, the credit note that returns it and the debit note that
// charges more on it, printed for a company of each country: where the
// documents are fiscal vouchers (a Dominican NCF) the one numbered in a
// voucher series carries the voucher's title and calls its number NCF, and
// each note names the NCF it modifies; anywhere else, and for a Dominican
// document numbered before its vouchers, the titles are the country's own
// and a note names the invoice it affects.
TEST_P(RamaDocumentosVentaDB, EachCountryNamesItsVoucherAndTheInvoiceANoteChanges) {
  // The same three ids are written in the insert below and in the delete inside the loop. The two
  // notes point to sale 110 through idVentaAfectada, and EsNota is 1 only for the debit note.
  constexpr qint32 kFacturada = 110, kDevuelta = 111, kCargada = 112;
  sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCliente, idUsuario, VentaRealizada, SubTotal, Impuestos, "
                     "GranTotal, idVentaAfectada, EsNota) VALUES (110, 'C1', 'V01', 1, 10, 0, 10, NULL, 0), "
                     "(111, 'C1', 'V01', 1, -10, 0, -10, 110, 0), (112, 'C1', 'V01', 1, 5, 0, 5, 110, 1)"));
  // The credit note gives goods back, so its quantity is negative, like the totals stored for it.
  for (qint32 v : {kFacturada, kDevuelta, kCargada}) linea("QUE", "KGR", v == kDevuelta ? "-1" : "1", "", v);
  // What one printed document must show. For the invoice afectado is "<NULL>", as it changes no
  // other document.
  struct Documento {
    qint32 venta, tipo;
    const char* titulo;
    const char* etiqueta;
    const char* texto;
    const char* afectado;
  };
  // The three prefixes are stored for all the cases, but only the documents in impresos are
  // printed, so a case may leave out one that adds nothing new.
  struct Caso {
    const char* pais;
    const char* prefijos[3];  // invoice, credit note, debit note; "" none
    std::vector<Documento> impresos;
  };
  // Sales and lines are the same in the three cases; only the prefix differs. B01 and B02 give the
  // invoice different titles, and the number takes eight digits, "B0100000012". Without a prefix
  // the Dominican document falls back to the company's titles, the label "Número:" and five
  // digits, "00012". The lower case "do" must work like "DO".
  const Caso casos[] = {
      {"DO",
       {"B01", "B04", "B03"},
       {{kFacturada, 0, "Factura de Crédito Fiscal", "NCF:", "B0100000012", "<NULL>"},
        {kDevuelta, 6, "Nota de Crédito", "NCF:", "B0400000001", "NCF modificado: B0100000012"},
        {kCargada, 5, "Nota de Débito", "NCF:", "B0300000001", "NCF modificado: B0100000012"}}},
      {"do",
       {"B02", "B04", "B03"},
       {{kFacturada, 0, "Factura de Consumo", "NCF:", "B0200000012", "<NULL>"},
        {kDevuelta, 6, "Nota de Crédito", "NCF:", "B0400000001", "NCF modificado: B0200000012"}}},
      {"DO",
       {"", "", ""},
       {{kFacturada, 0, "FACTURA", "Número:", "00012", "<NULL>"},
        {kDevuelta, 6, "NOTA DE CRÉDITO", "Número:", "00001", "Factura afectada: 00012"}}},
  };
  std::vector<Caso> todos(std::begin(casos), std::end(casos));
  // The debit note keeps the prefix B03 on purpose: outside the Dominican Republic it is only a
  // prefix, so number 1 prints as "B0300001" under "Número:" and the title stays the company's
  // own.
  for (const char* pais : {"VE", "MX", "CO", "PA"})
    todos.push_back({pais,
                     {"A-", "", "B03"},
                     {{kFacturada, 0, "FACTURA", "Número:", "A-00012", "<NULL>"},
                      {kDevuelta, 6, "NOTA DE CRÉDITO", "Número:", "00001", "Factura afectada: A-00012"},
                      {kCargada, 5, "NOTA DE DÉBITO", "Número:", "B0300001", "Factura afectada: A-00012"}}});
  for (const Caso& c : todos) {
    SCOPED_TRACE(testing::Message() << c.pais << " " << c.prefijos[0]);
    // All the cases reuse the three sales, so the documents of the previous case have to go first;
    // otherwise a sale would have two of the same kind.
    sql(QStringLiteral("DELETE FROM Documentos WHERE idVenta IN (110, 111, 112)"));
    const qint32 ventas[] = {kFacturada, kDevuelta, kCargada};
    // The position decides kind and number: the invoice is kind 0 with number 12, the credit note
    // kind 6 and the debit note kind 5, both with number 1. An empty prefix is stored as NULL, not
    // as an empty text.
    for (int i = 0; i < 3; ++i)
      sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero, Serie) VALUES (%1, %2, %3, "
                         "%4, 'DEF')")
              .arg(ventas[i])
              .arg(i == 0 ? 0 : i == 1 ? 6 : 5)
              .arg(i == 0 ? 12 : 1)
              .arg(*c.prefijos[i] ? QStringLiteral("'%1'").arg(QLatin1String(c.prefijos[i])) : QStringLiteral("NULL")));
    auto alcance = std::make_shared<AlcanceCompania>();
    alcance->CompaniaPais = QString::fromLatin1(c.pais);
    // Both invoice reports also print the notes, and have to agree on title, label and numbers.
    for (int reporte : {19, 1}) {
      for (const Documento& d : c.impresos) {
        SCOPED_TRACE(testing::Message() << "report " << reporte << " kind " << d.tipo);
        ASSERT_TRUE(Preparar(reporte, Valores(d.venta, d.tipo), alcance));
        const std::vector<Fila> filas = Filas();
        ASSERT_EQ(filas.size(), 1u);
        const Fila& f = filas.front();
        EXPECT_EQ(Texto(f, "cpoTITULODOCUMENTO"), QString::fromUtf8(d.titulo));
        EXPECT_EQ(Texto(f, "cpoETIQUETANUMERODOCUMENTO"), QString::fromUtf8(d.etiqueta));
        EXPECT_EQ(Texto(f, "cpoDOCUMENTO_TEXTO"), QString::fromLatin1(d.texto));
        EXPECT_EQ(Texto(f, "cpoDOCUMENTOAFECTADO"), QString::fromLatin1(d.afectado));
      }
    }
  }
}

TEST_P(RamaDocumentosVentaDB, PrintingOptionsChangeSerialsBrandAndOrder) {
  // Each case moves one option away from the default. Leaving out the serials acts on report 19
  // and must not touch report 1. Sorting by code also places the cheese line without item unit,
  // whose code still comes from the line although its item columns are NULL.
  const struct {
    const char* nombre;
    int reporte;
    bool sinSeriales;
    qint32 descripcion, orden;
    const char* serial;  // of the phone line
    const char* conMarca;
    QStringList codigos;
  } casos[] = {
      {"office invoice without serials",
       19,
       true,
       0,
       0,
       "<NULL>",
       "ACME: Telefono Negro",
       {"TEL", "CAF", "QUE", "CAF", "QUE"}},
      {"cash invoice keeps them",
       1,
       true,
       0,
       0,
       "IMEI: S1.",
       "ACME: Telefono Negro",
       {"TEL", "CAF", "QUE", "CAF", "QUE"}},
      {"description without brand",
       19,
       false,
       1,
       0,
       "IMEI: S1.",
       "Telefono Negro",
       {"TEL", "CAF", "QUE", "CAF", "QUE"}},
      {"by item code, then by line",
       19,
       false,
       0,
       1,
       "IMEI: S1.",
       "ACME: Telefono Negro",
       {"CAF", "CAF", "QUE", "QUE", "TEL"}},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Options belong to the state of the shared reports object and would last into the next case,
    // so each case sets its own before preparing.
    Opciones(c.sinSeriales, c.descripcion, c.orden);
    ASSERT_TRUE(Preparar(c.reporte, Valores(kVenta, 0)));
    const std::vector<Fila> filas = Filas();
    EXPECT_EQ(Codigos(filas), c.codigos);
    for (const Fila& f : filas) {
      // The phone is the one line with both a serial and a brand other than the default, so it
      // alone shows these options.
      if (Texto(f, "cpoDETALLE_CODIGOITEM") != QLatin1String("TEL")) continue;
      EXPECT_EQ(Texto(f, "cpoDETALLE_SERIALES"), QString::fromLatin1(c.serial));
      EXPECT_EQ(Texto(f, "cpoDETALLE_NOMBREITEMCONMARCA"), QString::fromLatin1(c.conMarca));
      // The brand stays in front of the unit's description.
      EXPECT_EQ(Texto(f, "cpoDETALLE_NOMBREITEMCONMARCA_UNIDADES"), QStringLiteral("ACME: Telefono"));
    }
    // The two coffee lines have equal codes and differ only in the description, which makes their
    // order visible.
    if (c.orden == 1) {
      // Equal codes keep the order of their lines.
      EXPECT_EQ(Texto(filas[0], "cpoDETALLE_DESCRIPCIONITEM"), QStringLiteral("Cafe"));
      EXPECT_EQ(Texto(filas[1], "cpoDETALLE_DESCRIPCIONITEM"), QStringLiteral("Café molido"));
    }
  }
}

TEST_P(RamaDocumentosVentaDB, ForeignCurrencyShowsTheSalesForeignAmountsWithoutTaxes) {
  // SetUp leaves this column out, so the lines of the sale get a foreign price here: 25, which is
  // 100 at the sale's factor of 4.
  sql(QStringLiteral("UPDATE MovimientoInventario_A SET Ext_PrecioUnitario = 25 WHERE idVenta = 100"));
  ASSERT_TRUE(Preparar(19, Valores(kVenta, 0, true)));
  const std::vector<Fila> filas = Filas();
  ASSERT_EQ(filas.size(), 5u);
  const Fila& f = filas.front();
  // With the factor 4 the sub-total is 1000 / 4 = 250, the second discount 10 / 4 = 2.50 and the
  // prompt payment one 5 / 4 = 1.25. The grand total leaves the taxes out, so it is not 1130 / 4 =
  // 282.50. The amounts come with the currency sign, and the net and tax texts are empty, not
  // NULL.
  const QMap<QString, QString> esperado = {
      {"cpoSUBTOTAL", "$ 250,00"},
      {"cpoDESCUENTOS", "$ 2,50"},
      {"cpoDESCUENTOPRP", "$ 1,25"},
      {"cpoTOTALNETO", ""},
      {"cpoIMPUESTOS", ""},
      {"cpoGRANTOTAL", "$ 243,75"},
      {"cpoETIQUETAIMPUESTO", ""},
      {"cpoDETALLE_CODIGOIMPUESTO", ""},
      {"cpoETIQUETATOTALNETO", ""},
      {"cpoETIQUETATOTALGENERAL", "TOTAL GENERAL:"},
      {"cpoDETALLE_ALICUOTAIMPUESTO", kNulo},
      {"cpoIMPUESTO_IVA_001", "16,00"},
      // Payments keep their stored amounts.
      {"cpoFormaDePagoMonto1", "500,00"},
  };
  for (auto it = esperado.cbegin(); it != esperado.cend(); ++it)
    EXPECT_EQ(Texto(f, it.key().toLatin1().constData()), it.value()) << it.key().toStdString();
  EXPECT_EQ(Numero(f, "cpoDETALLE_PRECIOUNITARIO"), QStringLiteral("25"));
  EXPECT_EQ(Numero(f, "cpoDETALLE_IMPUESTO"), QStringLiteral("0"));
  // These columns are missing from the foreign query altogether, so the check is on their presence
  // and not on a NULL value.
  for (const char* ausente : {"cpoDOCFACTURANUMERO", "cpoTITULODOCUMENTO", "cpoDETALLE_NETO",
                              "cpoDETALLE_PORCENTAJEDESCUENTO", "cpoDETALLE_PORCENTAJEDESCUENTOS"})
    EXPECT_FALSE(Tiene(f, ausente)) << ausente;
  // The caller's tax label is not repeated beside the branch's empty one.
  int etiquetas = 0;
  // Opens the query a second time to count names, because the rows from Filas() keep one entry for
  // each name and would hide a repeated column. The caller sends "IVA" for this label, and only
  // the branch's empty one may remain.
  clsRecordset rs;
  ASSERT_TRUE(puesto.AbrirRsParam(rs, contexto.SQL, contexto.Valores));
  for (int i = 0; i < rs.NumeroCampos(); ++i)
    etiquetas += rs.NombreCampo(i).compare(QLatin1String("cpoETIQUETAIMPUESTO"), Qt::CaseInsensitive) == 0;
  EXPECT_EQ(etiquetas, 1);
}

// The exempt amount the sale's tax rows keep (with their stored rounding)
// prints as the invoice's exempt line on both invoices; a sale with nothing
// exempt, or printed in the foreign currency, has no such line.
TEST_P(RamaDocumentosVentaDB, TheExemptAmountOfTheTaxRowsPrintsOnTheInvoice) {
  // The first case adds both columns of both rows: 12.5 + 0.01 + 7.49 + 0 = 20.00. A sum of zero
  // must give NULL, the same as having no tax rows, so no line with "0,00" is printed.
  const struct {
    const char* nombre;
    const char* filas;  // Ventas_Impuestos rows: Exento, RedExento
    bool extranjera;
    const char* esperado;
  } casos[] = {
      {"two rows with exempt amounts", "12.5 0.01;7.49 0", false, "20,00"},
      {"nothing exempt", "0 0", false, "<NULL>"},
      {"no tax rows", "", false, "<NULL>"},
      {"foreign currency", "12.5 0", true, "<NULL>"},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case states all of its tax rows, so the rows of the case before are removed.
    sql(QStringLiteral("DELETE FROM Ventas_Impuestos WHERE idVenta = 100"));
    int n = 0;
    // Rows are separated by semicolons and the two amounts by a space. Empty parts are skipped, so
    // the empty text of the third case inserts nothing. The counter gives each row its own tax
    // code, T1 and then T2.
    for (const QString& fila : QString::fromLatin1(c.filas).split(u';', Qt::SkipEmptyParts)) {
      const QStringList v = fila.split(u' ');
      sql(QStringLiteral("INSERT INTO Ventas_Impuestos (idVenta, idImpuesto, Alicuota, BaseImponible, Impuesto, "
                         "Exento, RedExento) VALUES (100, 'T%1', 0.16, 0, 0, %2, %3)")
              .arg(++n)
              .arg(v.value(0), v.value(1)));
    }
    if (c.extranjera) sql(QStringLiteral("UPDATE MovimientoInventario_A SET Ext_PrecioUnitario = 25 WHERE idVenta = 100"));
    for (int reporte : {19, 1}) {
      SCOPED_TRACE(reporte);
      ASSERT_TRUE(Preparar(reporte, Valores(kVenta, 0, c.extranjera)));
      const std::vector<Fila> filas = Filas();
      ASSERT_FALSE(filas.empty());
      // The amount belongs to the document, so it has to be the same on each of its lines.
      for (const Fila& f : filas) EXPECT_EQ(Texto(f, "cpoTOTALEXENTO"), QString::fromLatin1(c.esperado));
    }
  }
}

// A restaurant account of 32.45 and 4.00 with its 10 % service of 3.645:
// the printed lines add up to the sub-total of 40.10 the sale stores, the
// service printed at 3.65, its single unit's price too; a line worth
// whole cents prints as it is stored.
TEST_P(RamaDocumentosVentaDB, LinesWorthFractionsOfACentAddUpToTheSubTotal) {
  // Unrounded, the three lines make 32.45 + 4 + 3.645 = 40.095. Rounded one by one they make 32.45
  // + 4 + 3.65 = 40.10, the stored sub-total, and with 6.41 of taxes the total is 46.51.
  sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCliente, idSede, idUsuario, RealizadoPor, VentaRealizada, "
                     "SubTotal, Descuentos, OtroDescuento, DescuentoPrP, Impuestos, GranTotal, "
                     "FactorDeCambioUtilizado) VALUES (103, 'C1', 'S1', 'V01', 'CAJERO', 1, 40.1, 0, 0, 0, 6.41, "
                     "46.51, 1)"));
  for (const char* monto : {"32.45", "4", "3.645"}) {
    // The line is created with the usual price of 100 and then changed, so that unit price and
    // total are the same fraction; the quantity is 1.
    const qint32 id = linea("QUE", "KGR", "1", "", 103);
    sql(QStringLiteral("UPDATE MovimientoInventario_A SET PrecioUnitario = %1, PrecioTotalNeto = %1 WHERE "
                       "idMovimientoInventario = %2")
            .arg(QLatin1String(monto))
            .arg(id));
  }
  ASSERT_TRUE(Preparar(19, Valores(103, 0)));
  const std::vector<Fila> filas = Filas();
  ASSERT_EQ(filas.size(), 3u);
  QStringList totales, precios;
  Monto suma;
  for (const Fila& f : filas) {
    totales << Numero(f, "cpoDETALLE_PRECIOTOTALNETO");
    precios << Numero(f, "cpoDETALLE_PRECIOUNITARIO");
    // Adds the amounts as printed, in exact money, so the sum is the one a customer would get from
    // the paper.
    suma += *Monto::leerInvariante(Numero(f, "cpoDETALLE_PRECIOTOTALNETO"));
  }
  // The half cent has to go up: to the even cent 3.645 would print as 3.64, and the lines would
  // add up to 40.09.
  EXPECT_EQ(totales, (QStringList{"32.45", "4", "3.65"}));
  EXPECT_EQ(precios, (QStringList{"32.45", "4", "3.65"}));
  EXPECT_EQ(suma.toString(), QStringLiteral("40.1"));
  EXPECT_EQ(Texto(filas.front(), "cpoSUBTOTAL"), QStringLiteral("40,10"));
}

// An invoice with two dishes less 10 % and the service of 4.045, and its
// credit note giving everything back: each prints the service as 4,05,
// price and amount (the note's amount negative), as the invoice did.
TEST_P(RamaDocumentosVentaDB, ANoteMirrorsTheInvoicesLineOfFractionsOfACent) {
  // Both documents have the same three lines. The prices make 20.25 + 20.2 + 4.045 = 44.495,
  // stored as 44.5; the discounts 2.025 + 2.02 = 4.045, stored as 4.05; and 44.5 - 4.05 + 6.47 =
  // 46.92. The sign goes in front of every amount of the note.
  const struct {
    int venta;
    const char* cant;
    const char* signo;
  } documentos[] = {{104, "1", ""}, {105, "-1", "-"}};
  for (const auto& d : documentos) {
    SCOPED_TRACE(d.venta);
    const QString sg = QString::fromLatin1(d.signo);
    sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCliente, idSede, idUsuario, RealizadoPor, VentaRealizada, "
                       "SubTotal, Descuentos, OtroDescuento, DescuentoPrP, Impuestos, GranTotal, "
                       "FactorDeCambioUtilizado) VALUES (") +
        QString::number(d.venta) + QStringLiteral(", 'C1', 'S1', 'V01', 'CAJERO', 1, ") + sg +
        QStringLiteral("44.5, ") + sg + QStringLiteral("4.05, 0, 0, ") + sg + QStringLiteral("6.47, ") + sg +
        QStringLiteral("46.92, 1)"));
    // The service comes last and has no discount, so filas.back() is its line.
    for (const auto& [precio, descuento] : {std::pair{"20.25", "2.025"}, std::pair{"20.2", "2.02"},
                                             std::pair{"4.045", "0"}}) {
      const qint32 id = linea("QUE", "KGR", d.cant, "", d.venta);
      // Only the totals of the line take the sign; unit price and unit discount stay positive in
      // the note. For its service the discount is written "-0", which is still zero.
      sql(QStringLiteral("UPDATE MovimientoInventario_A SET PrecioUnitario = %1, PrecioTotalNeto = %3%1, "
                         "DescuentoUnitario = %2, DescuentoTotalNeto = %3%2 WHERE idMovimientoInventario = %4")
              .arg(QLatin1String(precio), QLatin1String(descuento), sg)
              .arg(id));
    }
    ASSERT_TRUE(Preparar(19, Valores(d.venta, 0)));
    const std::vector<Fila> filas = Filas();
    ASSERT_EQ(filas.size(), 3u);
    EXPECT_EQ(Numero(filas.back(), "cpoDETALLE_PRECIOUNITARIO"), QStringLiteral("4.05"));
    // The note has to round away from zero, -4.045 to -4.05, to give back exactly what the invoice
    // charged. Rounding towards the higher number would print -4.04.
    EXPECT_EQ(Numero(filas.back(), "cpoDETALLE_PRECIOTOTALNETO"), sg + QStringLiteral("4.05"));
  }
}

// Every payment is in the slots, so they add up to what was paid (216):
// the shop's own form under its description, the payments past the last
// slot summed into it, every cash row in slot 1.
TEST_P(RamaDocumentosVentaDB, PaymentSlotsTakeEveryPaymentByMovementAndEveryCashRow) {
  // The payments are 5 + 0 + 99 + 20 + 70 + 15 + 7 = 216. The slots make 12 of cash, 99, 20, four
  // times 10, and 45 in the last one: also 216. The order matters, because it decides which
  // payments have a slot of their own.
  pago(kVentaPagos, "EFECTIVO", "5");
  pago(kVentaPagos, "TICKETS", "0");
  pago(kVentaPagos, "OTRA", "99");
  pago(kVentaPagos, "DEPOSITOB", "20", "D-7");
  // Seven equal payments: four fill slots 5 to 8 and the other three run over into the ninth,
  // where the credit card's 15 joins them for 45.
  for (int i = 0; i < 7; ++i) pago(kVentaPagos, "TDEBITO", "10");
  pago(kVentaPagos, "TCREDITO", "15");
  pago(kVentaPagos, "EFECTIVO", "7");
  ASSERT_TRUE(Preparar(19, Valores(kVentaPagos, 0)));
  const std::vector<Fila> filas = Filas();
  ASSERT_EQ(filas.size(), 1u);
  const Fila& f = filas.front();
  // A zero amount keeps its slot with a NULL pair.
  EXPECT_EQ(Texto(f, "cpoFormaDePagoDesc2"), kNulo);
  EXPECT_EQ(Texto(f, "cpoFormaDePagoMonto2"), kNulo);
  // The form OTRA prints under the description stored in FormasDePago, followed by a colon, while
  // the deposit gets the wording "Depósito Bancario" and not its stored "Deposito".
  EXPECT_EQ(Texto(f, "cpoFormaDePagoDesc3"), QStringLiteral("Otra:"));
  EXPECT_EQ(Texto(f, "cpoFormaDePagoMonto3"), QStringLiteral("99,00"));
  EXPECT_EQ(Texto(f, "cpoFormaDePagoDesc4"), QStringLiteral("Depósito Bancario No.D-7:"));
  EXPECT_EQ(Texto(f, "cpoFormaDePagoMonto4"), QStringLiteral("20,00"));
  for (const char* n : {"5", "6", "7", "8"}) {
    EXPECT_EQ(Texto(f, (QByteArray("cpoFormaDePagoDesc") + n).constData()), QStringLiteral("Tarjeta Débito:")) << n;
    EXPECT_EQ(Texto(f, (QByteArray("cpoFormaDePagoMonto") + n).constData()), QStringLiteral("10,00")) << n;
  }
  // Three more debit payments and the credit card's.
  EXPECT_EQ(Texto(f, "cpoFormaDePagoDesc9"), QStringLiteral("Otras formas de pago:"));
  EXPECT_EQ(Texto(f, "cpoFormaDePagoMonto9"), QStringLiteral("45,00"));
  // The columns end at nine, however many payments the sale has.
  EXPECT_FALSE(Tiene(f, "cpoFormaDePagoDesc10"));
  // The cash after the eighth slot is still summed.
  EXPECT_EQ(Texto(f, "cpoFormaDePagoDesc1"), QStringLiteral("Efectivo:"));
  EXPECT_EQ(Texto(f, "cpoFormaDePagoMonto1"), QStringLiteral("12,00"));
  // A sale without an invoice has no invoice number.
  EXPECT_EQ(Texto(f, "cpoDOCFACTURANUMERO"), kNulo);
  // Nothing was inserted in Documentos for this sale, and its line and payments print all the
  // same.
  EXPECT_EQ(Texto(f, "cpoDOCUMENTO_NUMERO"), kNulo);
}

// A cash sale paid in part with its customer's credit balance prints that
// part among its payments, so they add up to its total (11.180: 9.180 in
// cash and 2.000 of the balance), in every country; a credit sale's own
// receivable, partly collected, and a voided use of the balance are no
// payment of the invoice.
TEST_P(RamaDocumentosVentaDB, TheCreditBalanceAppliedToACashSalePrintsAmongItsPayments) {
  // The cash sale is 9474.58 + 1705.42 = 11180, of which only 9180 enters the till. The credit
  // sale has no till movement, so any payment printed on it could only come from the account.
  constexpr qint32 kContado = 103, kCredito = 104;
  sql(QStringLiteral(
      "INSERT INTO Ventas (idVenta, idCliente, idSede, idUsuario, VentaRealizada, VentaACredito, SubTotal, Impuestos, "
      "GranTotal, FactorDeCambioUtilizado) VALUES (103, 'C1', 'S1', 'V01', 1, 0, 9474.58, 1705.42, 11180, 1), "
      "(104, 'C1', 'S1', 'V01', 1, 1, 1000, 0, 1000, 1)"));
  linea("QUE", "KGR", "1", "", kContado);
  linea("QUE", "KGR", "1", "", kCredito);
  pago(kContado, "EFECTIVO", "9180");
  // Writes one movement of the customer's account for a sale. Debe takes the amount without its
  // minus sign. The assertion returns from the lambda only, so a failed insert is reported and the
  // test continues.
  const auto movimiento = [this](qint32 venta, const char* monto, const char* cancelado, bool anulado) {
    QSqlQuery q(db());
    q.prepare(QStringLiteral("INSERT INTO MovimientoCuenta (idCuenta, idCliente, idOrigenMovimientoCuenta, "
                             "CodigoOrigen, Monto, Debe, Cancelado, Valido, Anulado) VALUES ('CXCOBRAR', 'C1', "
                             "'VENTA', ?, ?, ?, ?, 1, ?)"));
    q.addBindValue(venta);
    q.addBindValue(QString::fromLatin1(monto));
    q.addBindValue(QString::fromLatin1(monto).remove(u'-'));
    q.addBindValue(QString::fromLatin1(cancelado));
    q.addBindValue(anulado ? 1 : 0);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  };
  // A negative amount is balance used on the sale and must print as a positive 2.000,00. The
  // second movement is the same kind but voided. The third is the credit sale's own debt, with 500
  // of its 1000 already collected.
  movimiento(kContado, "-2000", "2000", false);
  movimiento(kContado, "-700", "700", true);
  movimiento(kCredito, "1000", "500", false);
  for (const char* pais : {"VE", "DO", "MX", "CO", "PA"}) {
    for (int reporte : {19, 1}) {
      SCOPED_TRACE(testing::Message() << pais << " report " << reporte);
      auto alcance = std::make_shared<AlcanceCompania>();
      alcance->CompaniaPais = QString::fromLatin1(pais);
      ASSERT_TRUE(Preparar(reporte, Valores(kContado, 0), alcance));
      std::vector<Fila> filas = Filas();
      ASSERT_EQ(filas.size(), 1u);
      const Fila& f = filas.front();
      EXPECT_EQ(Texto(f, "cpoFormaDePagoDesc1"), QStringLiteral("Efectivo:"));
      EXPECT_EQ(Texto(f, "cpoFormaDePagoMonto1"), QStringLiteral("9.180,00"));
      // The balance takes the slot after the cash, and the empty third slot proves that the voided
      // 700 is not printed.
      EXPECT_EQ(Texto(f, "cpoFormaDePagoDesc2"), QStringLiteral("Saldo a favor:"));
      EXPECT_EQ(Texto(f, "cpoFormaDePagoMonto2"), QStringLiteral("2.000,00"));
      EXPECT_EQ(Texto(f, "cpoFormaDePagoDesc3"), kNulo);
      EXPECT_EQ(Texto(f, "cpoGRANTOTAL"), QStringLiteral("11.180,00"));

      ASSERT_TRUE(Preparar(reporte, Valores(kCredito, 0), alcance));
      filas = Filas();
      ASSERT_EQ(filas.size(), 1u);
      for (const char* n : {"1", "2"})
        EXPECT_EQ(Texto(filas.front(), (QByteArray("cpoFormaDePagoDesc") + n).constData()), kNulo) << n;
    }
  }
}

TEST_P(RamaDocumentosVentaDB, WithoutTheSerialTableTheDocumentStillPrints) {
  // Withdraws the service from the registry before the first run. The fixture still owns the
  // object, and TearDown repeats the same call.
  RegistroServicios::RetirarSiEs<TablasTemporalesReporte>(tablas.get());
  ASSERT_TRUE(Preparar(19, Valores(kVenta, 0)));
  const std::vector<Fila> filas = Filas();
  ASSERT_EQ(filas.size(), 5u);
  for (const Fila& f : filas) EXPECT_EQ(Texto(f, "cpoDETALLE_SERIALES"), kNulo);
  QSqlQuery q(db());
  // Counts the table directly as well, since a NULL in the document would not show whether rows
  // had been written and not joined.
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM RptTemporal_Seriales")) && q.next());
  EXPECT_EQ(q.value(0).toInt(), 0);
}

TEST_P(RamaDocumentosVentaDB, TheSerialRowsAreThisRunsAndGoWithTheService) {
  // Gives -1 when the count itself fails, so a missing table can't be taken for an empty one.
  const auto filasSeriales = [&] {
    QSqlQuery q(db());
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM RptTemporal_Seriales")) && q.next() ? q.value(0).toInt() : -1;
  };
  // A sale without serialised lines writes nothing.
  ASSERT_TRUE(Preparar(19, Valores(kVentaPagos, 0)));
  EXPECT_EQ(filasSeriales(), 0);
  EXPECT_EQ(Texto(Filas().front(), "cpoDETALLE_SERIALES"), kNulo);
  ASSERT_TRUE(Preparar(19, Valores(kVenta, 0)));
  // The second run is prepared while the rows of the first are still in the table, as both belong
  // to the same reports object.
  ASSERT_TRUE(Preparar(19, Valores(kVenta, 0)));
  // Two runs, two instances: each query joins its own rows only.
  const std::vector<Fila> filas = Filas();
  // Sale 100 has one serial, so two runs leave two rows. If the query joined the rows of both, the
  // phone line would be repeated or its serial printed twice.
  ASSERT_EQ(filas.size(), 5u);
  EXPECT_EQ(Texto(filas[0], "cpoDETALLE_SERIALES"), QStringLiteral("IMEI: S1."));
  EXPECT_EQ(filasSeriales(), 2);
  // The rows are kept until the reports object goes, not deleted at the end of a run, because the
  // prepared query may still be opened after Preparar returns.
  reportes.reset();
  EXPECT_EQ(filasSeriales(), 0);
}

TEST_P(RamaDocumentosVentaDB, HostileOrMissingValuesAreRefusedAndValuesStayValues) {
  // A complete and valid set of values without extras. The cases add one fault to it or, where a
  // value has to be missing or wrong from the start, build their own.
  const auto base = [] {
    ParametrosReporte p;
    p.Entero(QStringLiteral("idVenta"), kVenta);
    p.Entero(QStringLiteral("TipoEmitido"), 0);
    return p;
  };
  // Values of the wrong type, a name that isn't declared and a column alias with other characters
  // are refused for what they are, while the last case has correct values and fails only because
  // the sale 999 doesn't exist.
  const struct {
    const char* nombre;
    std::function<ParametrosReporte()> valores;
  } casos[] = {
      {"id as a code",
       [] {
         ParametrosReporte p;
         p.Codigo(QStringLiteral("idVenta"), QStringLiteral("100 OR 1=1"));
         p.Entero(QStringLiteral("TipoEmitido"), 0);
         return p;
       }},
      {"kind as a code",
       [&] {
         ParametrosReporte p = base();
         p.Codigo(QStringLiteral("TipoEmitido"), QStringLiteral("0) OR (1=1"));
         return p;
       }},
      {"undeclared condition",
       [&] {
         ParametrosReporte p = base();
         p.Codigo(QStringLiteral("Condicion"), QStringLiteral("1=1"));
         return p;
       }},
      {"alias that is SQL",
       [&] {
         ParametrosReporte p = base();
         p.ColumnaConstante(QStringLiteral("x FROM Ventas; --"), QStringLiteral("1"));
         return p;
       }},
      {"no sale",
       [] {
         ParametrosReporte p;
         p.Entero(QStringLiteral("TipoEmitido"), 0);
         return p;
       }},
      {"no kind",
       [] {
         ParametrosReporte p;
         p.Entero(QStringLiteral("idVenta"), kVenta);
         return p;
       }},
      {"a sale that does not exist",
       [] {
         ParametrosReporte p;
         p.Entero(QStringLiteral("idVenta"), 999);
         p.Entero(QStringLiteral("TipoEmitido"), 0);
         return p;
       }},
  };
  // A refusal must leave neither SQL nor bound values, so a caller that ignored the result would
  // have nothing to run.
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    EXPECT_FALSE(Preparar(19, c.valores()));
    EXPECT_TRUE(contexto.SQL.isEmpty());
    EXPECT_TRUE(contexto.Valores.isEmpty());
  }
  // These refusals are silent, unlike the missing exchange factor, which is told to the user.
  EXPECT_TRUE(mensajes.preguntas().empty());

  // A constant column's value is printed as it is and changes nothing.
  ParametrosReporte p = base();
  // Has a quote to end a text, a second statement, a comment mark and a backslash, which MariaDB
  // by default reads as an escape inside a text. It must come back unchanged, character by
  // character.
  const QString hostil = QStringLiteral("'); DELETE FROM Ventas; -- \\'");
  p.ColumnaConstante(QStringLiteral("cpoIMPUESTO_IVA_001"), hostil);
  ASSERT_TRUE(Preparar(19, p));
  const std::vector<Fila> filas = Filas();
  ASSERT_EQ(filas.size(), 5u);
  EXPECT_EQ(Texto(filas[0], "cpoIMPUESTO_IVA_001"), hostil);
  QSqlQuery q(db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT COUNT(*) FROM Ventas")) && q.next());
  // The three sales of SetUp, 100, 101 and 102, are all still there.
  EXPECT_EQ(q.value(0).toInt(), 3);
}

TEST_P(RamaDocumentosVentaDB, AForeignDocumentWithoutAFactorIsRefusedAndTold) {
  // Sale 102 names a foreign currency but its factor is 0, and the foreign amounts are obtained by
  // dividing by it. The run is refused before there is a query, with exactly one message.
  ASSERT_FALSE(Preparar(19, Valores(kVentaSinFactor, 0, true)));
  EXPECT_TRUE(contexto.SQL.isEmpty());
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("factor de cambio")));
  // The same sale prints in local currency.
  ASSERT_TRUE(Preparar(19, Valores(kVentaSinFactor, 0)));
  // The factor is only needed for the foreign amounts, so its absence doesn't stop the local
  // document.
  EXPECT_EQ(Filas().size(), 1u);
}

TEST_P(RamaDocumentosVentaDB, TheCompanyScopeDoesNotFilterADocumentSelectedByItsId) {
  // Company, branch and inventory all differ from the data, so a filter on any of them would leave
  // the document without lines.
  auto otra = std::make_shared<AlcanceCompania>();
  otra->CompaniaCodigo = QStringLiteral("OTRA");
  otra->CompaniaSede = QStringLiteral("S9");
  otra->CompaniaInventario = QStringLiteral("INV9");
  // The null scope is a case of its own: it reaches the branch as a null pointer, not as an empty
  // object.
  const struct {
    const char* nombre;
    std::shared_ptr<const AlcanceCompania> alcance;
  } casos[] = {{"no scope", nullptr}, {"empty scope", std::make_shared<AlcanceCompania>()}, {"another company", otra}};
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_TRUE(Preparar(19, Valores(kVenta, 0), c.alcance));
    EXPECT_EQ(Codigos(Filas()), (QStringList{"TEL", "CAF", "QUE", "CAF", "QUE"}));
  }
}

// Needs neither engine nor fixture: whether the branch takes a key, and which values it declares,
// is answered without a connection.
TEST(RamaDocumentosVenta, TakesItsFiveKeysExactlyAndTheirValues) {
  RamaDocumentosVenta rama;
  const struct {
    const char* modulo;
    const char* clave;
    bool prepara;
  } casos[] = {
      {"REPORTES", "REPORTES_1", true},    {"REPORTES", "REPORTES_17", true},   {"REPORTES", "REPORTES_18", true},
      {"REPORTES", "REPORTES_19", true},   {"REPORTES", "REPORTES_20", true},   {"reportes", "REPORTES_19", false},
      {"REPORTES", "REPORTES_019", false}, {"REPORTES", "REPORTES_19 ", false}, {"REPORTES", "reportes_19", false},
      {"REPORTES", "REPORTES_2", false},   {"REPORTES", "REPORTES_0", false},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.clave);
    const QString modulo = QString::fromLatin1(c.modulo), clave = QString::fromLatin1(c.clave);
    EXPECT_EQ(rama.Prepara(modulo, clave), c.prepara);
    // The full set of values the issuing code may send. The declaration of a key of the branch
    // must admit it and that of any other key must not, so Prepara and Declaracion can't disagree
    // about which reports belong here.
    ParametrosReporte p;
    p.Entero(QStringLiteral("idVenta"), 1);
    p.Indicador(QStringLiteral("MonedaExtranjera"), true);
    p.Entero(QStringLiteral("TipoEmitido"), 0);
    p.ColumnaConstante(QStringLiteral("cpoETIQUETAIMPUESTO"), QStringLiteral("IVA"));
    QString motivo;
    EXPECT_EQ(rama.Declaracion(modulo, clave).Admite(p, motivo), c.prepara) << motivo.toStdString();
  }
}

// The parameterised tests run only because the fixture is instantiated here, once for each engine;
// a new TEST_P on this fixture needs no further registration. The plain test above is not part of
// it and runs once.
VELMORA_EN_CADA_MOTOR(RamaDocumentosVentaDB);

}  // namespace
