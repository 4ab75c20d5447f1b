// The warranty document of a sale, on each engine: the customer, the
// invoice number and the serialised pieces read from the sale, the document
// made from the template and handed to the desktop, and what the user is
// told when the template or the desktop fails.
#include <gtest/gtest.h>

#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include "AbridorGuionado.h"
#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "MensajesGuionados.h"
#include "PlantillasDePrueba.h"
#include "garantia/DocumentoGarantia.h"
#include "garantia/ValidacionVentaConGarantia.h"

namespace {

// Fixture run once per engine. SetUp stores the departments, items, customer, sales and invoices
// that the tests share; each test then adds the sale lines it needs with linea. The tests check
// mensajes_ for what the user was told and abridor_ for what was handed to the desktop.
class Garantia : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or a fatal failure in the base SetUp returns here as usual, so it must be checked
    // before using the database.
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral(
        "INSERT INTO Departamentos (idDepartamento, Descripcion, RotuloSerial) VALUES ('TV', 'TV', 'S/N')"));
    // Has no RotuloSerial, so its items show how a serial is printed without a label.
    sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion) VALUES ('RAD', 'Radios')"));
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idDepartamento) VALUES ('TV1', 'Televisor 42', 'TV')"));
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idDepartamento) VALUES ('RAD1', 'Radio', 'RAD')"));
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idDepartamento) VALUES ('CABLE', 'Cable', 'RAD')"));
    // The characters &, < and > are special in XML, so a value written unescaped would break the
    // document that the tests read back. The row 'DEF' must already exist: an UPDATE that matches
    // nothing still succeeds.
    sql(QStringLiteral("UPDATE Clientes SET Descripcion = 'Pérez & Hijos <C.A.>' WHERE idCliente = 'DEF'"));
    for (int v = 1; v <= 4; ++v)
      sql(QStringLiteral("INSERT INTO Ventas (idVenta, idCliente, VentaRealizada) VALUES (%1, 'DEF', 1)").arg(v));
    // Sales 1 and 2 are invoiced; sale 1 also has a delivery note.
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero) VALUES (1, 0, 15, 'A-')"));
    // Same sale, other Tipo: its number 99 must not be taken for the invoice number.
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero, PrefijoNumero) VALUES (1, 1, 99, 'NE-')"));
    // No prefix here, and sales 3 and 4 get no invoice at all.
    sql(QStringLiteral("INSERT INTO Documentos (idVenta, Tipo, Numero) VALUES (2, 0, 16)"));
  }

  // A failed ASSERT leaves only this helper; the caller goes on, with the test already marked as
  // failed.
  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  // Relies on the newest line having the highest id, so call it straight after the insert. A
  // failed query or an empty table gives 0.
  int ultimo() {
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("SELECT MAX(idMovimientoInventario) FROM MovimientoInventario_A")) || !q.next())
      return 0;
    return q.value(0).toInt();
  }
  // The serials' table comes with the shipped scripts.
  void conSeriales() { ASSERT_TRUE(db_.ExisteTabla(QStringLiteral("MovimientoInventario_Seriales_A"))); }
  // Adds one line of the sale and a row for each serial. An empty list makes a line without
  // serials and does not touch the serials' table; otherwise that table must exist, which
  // conSeriales checks first.
  void linea(int venta, const char* item, std::initializer_list<const char*> seriales) {
    sql(QStringLiteral("INSERT INTO MovimientoInventario_A (Tipo, idItem, idVenta, Cant) VALUES (2, '%1', %2, 1)")
            .arg(QLatin1String(item))
            .arg(venta));
    const int id = ultimo();
    for (const char* s : seriales)
      sql(QStringLiteral("INSERT INTO MovimientoInventario_Seriales_A (idMovimientoInventario, Serial, "
                         "idItemCompuesto) VALUES (%1, '%2', '%3')")
              .arg(id)
              .arg(QLatin1String(s), QLatin1String(item)));
  }
  // The field NumeroFactura is split over two runs on purpose, so a filler that searched run by
  // run would miss it. EXPECT is used because ASSERT cannot be used in a function that returns a
  // value.
  QString plantillaWord() {
    const QString r = tmp_.ruta(QStringLiteral("garantia.dotx"));
    QString razon;
    EXPECT_TRUE(PaqueteZip::Escribir(
        r,
        plantillas::paqueteWord("<w:p><w:r><w:t xml:space=\"preserve\">Factura: {{Numero</w:t></w:r><w:r><w:t>"
                                "Factura}}</w:t></w:r></w:p><w:p><w:r><w:t>{{Cliente}}</w:t></w:r></w:p>"
                                "<w:p><w:r><w:t>{{Seriales}}</w:t></w:r></w:p>"),
        razon))
        << razon.toStdString();
    return r;
  }

  EntornoTemporal tmp_;
  MensajesGuionados mensajes_;
  AbridorGuionado abridor_;
};

// Sale 1 has two serials and gets the plural heading, sale 2 has one and gets the singular, and
// sale 3 has none and gets no heading. The cable of sale 1, without a serial, is not listed.
// Number 15 with prefix A- is read as A-00015, padded to five digits.
TEST_P(Garantia, LosDatosDeLaVenta) {
  conSeriales();
  linea(1, "TV1", {"TV-001"});
  linea(1, "RAD1", {"R-7"});
  linea(1, "CABLE", {});
  linea(2, "TV1", {"TV-002"});
  linea(3, "CABLE", {});
  struct Caso {
    int venta;
    const char* factura;
    const char* seriales;
  } casos[] = {
      // A department with no serial label leaves two blanks.
      {1, "A-00015", "DESCRIPCIÓN Y SERIALES DE LOS EQUIPOS:\r\nTelevisor 42 S/N TV-001\r\nRadio  R-7"},
      {2, "00016", "DESCRIPCIÓN Y SERIAL DEL EQUIPO:\r\nTelevisor 42 S/N TV-002"},
      {3, "", ""},
  };
  DocumentoGarantia g(db_);
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.venta);
    // Declared inside the loop so that the empty fields expected of sale 3 cannot be hidden by, or
    // mixed with, values of sale 2.
    DocumentoGarantia::Datos d;
    ASSERT_TRUE(g.LeerDatos(c.venta, d));
    EXPECT_EQ(d.Cliente, QStringLiteral("Pérez & Hijos <C.A.>"));
    EXPECT_EQ(d.NumeroFactura, QString::fromLatin1(c.factura));
    EXPECT_EQ(d.Seriales, QString::fromUtf8(c.seriales));
  }
  DocumentoGarantia::Datos d;
  // An unknown sale is a failure, unlike sale 3, which is read with empty fields.
  EXPECT_FALSE(g.LeerDatos(77, d));
}

// An installation that keeps no serials makes the document with an empty
// serials field.
TEST_P(Garantia, SinRegistroDeSerialesElCampoQuedaVacio) {
  DocumentoGarantia g(db_);
  DocumentoGarantia::Datos d;
  // Having no serials must not count as a failure: the read succeeds and the invoice number is
  // still there.
  ASSERT_TRUE(g.LeerDatos(1, d));
  EXPECT_EQ(d.NumeroFactura, "A-00015");
  EXPECT_TRUE(d.Seriales.isEmpty());
}

TEST_P(Garantia, ElDocumentoSeLlenaYSeEntregaAlEscritorio) {
  conSeriales();
  linea(1, "TV1", {"TV-001"});
  linea(1, "RAD1", {"R-7"});
  DocumentoGarantia g(db_, plantillaWord(), tmp_.ruta(QStringLiteral("documentos")));
  QString ruta;
  ASSERT_TRUE(g.EmitirDocumentoGarantia(1, &ruta));
  // The name comes from the sale's number, and the extension is that of a document although the
  // template is a .dotx.
  EXPECT_TRUE(ruta.endsWith(QLatin1String("Garantia-1.docx"))) << ruta.toStdString();
  EXPECT_EQ(abridor_.abiertos, QStringList{ruta});
  EXPECT_TRUE(mensajes_.preguntas().empty());
  std::vector<PaqueteZip::Parte> partes;
  QString razon;
  ASSERT_TRUE(PaqueteZip::Leer(ruta, partes, razon));
  // The customer comes back with its special characters intact, and each \r\n of the serials has
  // become a single line break.
  EXPECT_EQ(
      plantillas::parrafos(plantillas::parte(partes, "word/document.xml")->datos),
      (QStringList{QStringLiteral("Factura: A-00015"), QStringLiteral("Pérez & Hijos <C.A.>"),
                   QStringLiteral("DESCRIPCIÓN Y SERIALES DE LOS EQUIPOS:\nTelevisor 42 S/N TV-001\nRadio  R-7")}));

  // Made again, the document is replaced.
  sql(QStringLiteral("UPDATE Clientes SET Descripcion = 'Otro nombre' WHERE idCliente = 'DEF'"));
  // The same object is used again, so this also shows that the customer is read anew for each
  // document. The vector partes is reused too: parte returns the first match, so Leer has to
  // replace the old contents.
  ASSERT_TRUE(g.EmitirDocumentoGarantia(1, &ruta));
  ASSERT_TRUE(PaqueteZip::Leer(ruta, partes, razon));
  EXPECT_EQ(plantillas::parrafos(plantillas::parte(partes, "word/document.xml")->datos).value(1), "Otro nombre");
}

TEST_P(Garantia, LoQueSeDiceCuandoAlgoFalla) {
  const QString carpeta = tmp_.ruta(QStringLiteral("documentos"));
  {
    SCOPED_TRACE("no sale: nothing happens");
    // The template is a good one, so the missing sale is the only reason to fail.
    DocumentoGarantia g(db_, plantillaWord(), carpeta);
    EXPECT_FALSE(g.EmitirDocumentoGarantia(77));
    EXPECT_TRUE(mensajes_.preguntas().empty());
  }
  {
    SCOPED_TRACE("template that cannot be opened");
    const QString falta = tmp_.ruta(QStringLiteral("no-esta.dotx"));
    DocumentoGarantia g(db_, falta, carpeta);
    EXPECT_FALSE(g.EmitirDocumentoGarantia(1));
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Error al abrir la plantilla de Word:\n") + falta +
                                            QStringLiteral("\nFavor verifique el acceso a este archivo"));
    // The failure comes before any document is left in the folder.
    EXPECT_FALSE(QFile::exists(carpeta + QStringLiteral("/Garantia-1.docx")));
  }
  {
    SCOPED_TRACE("no program opens it");
    // Clears the message of the block above; otherwise the count below would be 2.
    mensajes_.limpiar();
    // The desktop refuses the document, and the message must end with its file name.
    abridor_.respuesta = false;
    DocumentoGarantia g(db_, plantillaWord(), carpeta);
    EXPECT_FALSE(g.EmitirDocumentoGarantia(1));
    ASSERT_EQ(mensajes_.preguntas().size(), 1u);
    EXPECT_TRUE(mensajes_.ultima().texto.endsWith(QLatin1String("Garantia-1.docx")));
  }
  // Counts over the three blocks, since abridor_ is not cleared: the first two never reached the
  // desktop, and the refused attempt of the third is recorded.
  EXPECT_EQ(abridor_.abiertos.size(), 1);
}

// Records the sales it is asked about and answers true to both calls, so a forwarded call shows
// both in the lists and in the result.
class ValidacionAnterior : public ServiciosValidacionVenta {
 public:
  std::vector<qint32> comandas, garantias;
  bool ImprimirComandasVenta(qint32 idVenta) override {
    comandas.push_back(idVenta);
    return true;
  }
  bool EmitirDocumentoGarantia(qint32 idVenta) override {
    garantias.push_back(idVenta);
    return true;
  }
};

// After a validation the warranty document is made here, from this
// workstation's template (none set here), and every other step still goes
// to what was installed before.
TEST_P(Garantia, LaValidacionDeLaVentaHaceElDocumentoYDejaLoDemasAlAnterior) {
  auto anterior = std::make_shared<ValidacionAnterior>();
  ValidacionVentaConGarantia v(anterior, &db_);
  EXPECT_TRUE(v.ImprimirComandasVenta(5));
  EXPECT_EQ(anterior->comandas, std::vector<qint32>{5});
  // False comes from the missing template; a call passed on to anterior would have answered true.
  // The empty garantias list shows that the failure does not fall back on it either.
  EXPECT_FALSE(v.EmitirDocumentoGarantia(1));
  EXPECT_TRUE(anterior->garantias.empty());
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes_.ultima().texto.startsWith(QLatin1String("Error al abrir la plantilla de Word:")));
}

// TEST_P only defines the tests; GoogleTest runs them once the suite is instantiated with its
// parameters.
VELMORA_EN_CADA_MOTOR(Garantia);

}  // namespace
