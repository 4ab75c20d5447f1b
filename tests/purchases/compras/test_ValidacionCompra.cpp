// The checks a purchase passes before it is posted, on each engine: the
// supplier's tax id for a Venezuelan company, the supplier's document booked
// once per company, supplier and type, the description, the affected invoice
// of a note, the import step and the confirmation wording.
#include <gtest/gtest.h>

#include <QSqlError>
#include <QSqlQuery>

#include "EsquemaDePrueba.h"
#include "compras/ValidacionCompra.h"
#include "identity/clsInfoFiscalClienteVE.h"

namespace {

// Stands in for the dialogs: what the checks say is appended to dicho in call order, and the
// answers come from aceptar and importacion. Both answers start as yes, so a test that sets
// neither passes the import step and the confirmation.
struct PreguntasAnotadas : IPreguntasCompra {
  QStringList dicho;
  bool aceptar = true;
  bool importacion = true;
  QString confirmado;
  // The title is written before the text, the reverse of the parameter order, so the expected
  // strings read "globo 1: Documento repetido | Ya existe...". The number is the Campo value; the
  // tests below expect 0 for the description, 1 for the document and 2 for the affected invoice.
  void Globo(Campo c, const QString& texto, const QString& titulo) override {
    dicho << QStringLiteral("globo %1: %2 | %3").arg(static_cast<int>(c)).arg(titulo, texto);
  }
  void Avisar(const QString& texto, const QString& titulo) override {
    dicho << QStringLiteral("aviso: %1 | %2").arg(titulo, texto);
  }
  // The question goes to confirmado and not to dicho, so a case that gets as far as the
  // confirmation can still expect dicho to be empty. A second question overwrites the first.
  bool Confirmar(const QString& texto) override {
    confirmado = texto;
    return aceptar;
  }
  bool VerificarDatosImportacion() override {
    dicho << QStringLiteral("importacion");
    return importacion;
  }
};

class ChequeosCompra : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or a fatal failure in the base SetUp only returns from that function. Without this
    // check the inserts below would go on to run against a database that may not be ready.
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Proveedores (idProveedor, Descripcion, RIF) VALUES ('ACME', 'ACME', 'J123456784')");
    // Three suppliers cover the tax id cases: ACME with a full one, MALO with one that is too
    // short, and SINRIF, whose insert leaves the column out.
    sql("INSERT INTO Proveedores (idProveedor, Descripcion, RIF) VALUES ('MALO', 'MALO', 'J123')");
    sql("INSERT INTO Proveedores (idProveedor, Descripcion) VALUES ('SINRIF', 'SIN RIF')");
    // This is the purchase the duplicate tests collide with. Its creation date, 2026-03-01, is the
    // one they expect in the balloon as 01/03/2026.
    sql("INSERT INTO Compras (Fiscal, idCompania, idProveedor, TipoDocumento, Documento, FechaCreacion, "
        "Descripcion) VALUES (1, 'C1', 'ACME', 0, 'F-100', '2026-03-01 10:00:00', 'PRIMERA')");
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QStringLiteral("SELECT MAX(idCompra) FROM Compras")) && q.next());
    // The key is read back rather than assumed. The corrections below need it to say that they are
    // this same purchase.
    primera_ = q.value(0).toInt();
  }
  // ASSERT_TRUE leaves only this helper, so after a failed statement the calling test is marked as
  // failed but keeps running.
  void sql(const char* s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(QString::fromUtf8(s))) << s << ": " << q.lastError().text().toStdString();
  }
  // Builds a new validator per call over the shared db_ and p_. What it says therefore lands in
  // the same p_ the test inspects, and answers set in p_ beforehand apply to it.
  ValidacionCompra validacion(bool venezuela, QString compania = QStringLiteral("C1")) {
    ValidacionCompra::Opciones o;
    o.idCompania = compania;
    o.esVenezuela = venezuela;
    o.identidadFiscal = [] { return std::make_unique<clsInfoFiscalClienteVE>(); };
    return ValidacionCompra(db_, p_, o);
  }
  // A purchase that passes with ACME: F-200 is a number no row has. The blanks and lower case in
  // the description are deliberate, for the normalising check further down. The document type and
  // agregar keep the defaults of the struct.
  static DatosValidacionCompra datos(const char* proveedor, bool conImpuesto) {
    DatosValidacionCompra d;
    d.proveedor = QString::fromLatin1(proveedor);
    d.conImpuesto = conImpuesto;
    d.documento = QStringLiteral("F-200");
    d.descripcion = QStringLiteral("  compra de prueba ");
    return d;
  }
  PreguntasAnotadas p_;
  qint32 primera_ = 0;
};

}  // namespace

TEST_P(ChequeosCompra, ProveedorFiscalEnVenezuela) {
  struct Caso {
    const char* proveedor;
    bool conImpuesto;
    bool venezuela;
    bool aceptado;
    // Three meanings: a text must match the single message exactly, "" means nothing may be said,
    // and nullptr means one message is expected but its wording is not compared.
    const char* aviso;
  };
  // The rule seen through the cases: for a Venezuelan company a supplier without a valid RIF is
  // refused even when there is no tax, as SINRIF shows, while DEF passes as long as there is no
  // tax. With venezuela false, both DEF and MALO pass with tax.
  const Caso casos[] = {
      {"ACME", true, true, true, ""},
      {"MALO", true, true, false,
       "aviso: Proveedor MALO inválido para esta operación | Se requiere un proveedor con RIF válido\n\nSi se trata "
       "de un gasto corriente sin un proveedor específico favor seleccione al proveedor DEF"},
      {"SINRIF", false, true, false,
       "aviso: Proveedor SINRIF inválido para esta operación | Se requiere un proveedor con RIF válido\n\nSi se "
       "trata de un gasto corriente sin un proveedor específico favor seleccione al proveedor DEF"},
      {"NOEXISTE", true, true, false, nullptr},
      {"DEF", false, true, true, ""},
      {"def", true, true, false, nullptr},
      {"DEF", true, false, true, ""},
      {"MALO", true, false, true, ""},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.proveedor);
    p_.dicho.clear();
    ValidacionCompra v = validacion(k.venezuela);
    const bool r = v.VerificarProveedorFiscal(QString::fromLatin1(k.proveedor), k.conImpuesto);
    EXPECT_EQ(r, k.aceptado);
    // The pointer is tested before it is dereferenced, because nullptr is one of the expected
    // values.
    if (k.aviso && *k.aviso) {
      ASSERT_EQ(p_.dicho.size(), 1);
      EXPECT_EQ(p_.dicho[0], QString::fromUtf8(k.aviso));
    } else if (k.aviso) {
      EXPECT_TRUE(p_.dicho.isEmpty());
    } else {
      EXPECT_EQ(p_.dicho.size(), 1);
    }
  }
  p_.dicho.clear();
  validacion(true).VerificarProveedorFiscal(QStringLiteral("DEF"), true);
  ASSERT_EQ(p_.dicho.size(), 1);
  // Only the start of the message is compared, so whatever follows "registrado ante el " may vary
  // without failing the test.
  EXPECT_TRUE(p_.dicho[0].startsWith(QStringLiteral("aviso: Se requiere proveedor con RIF válido | Para una compra "
                                                    "fiscal debe introducir un proveedor diferente a DEF, con un RIF "
                                                    "válido registrado ante el ")))
      << p_.dicho[0].toStdString();
}

TEST_P(ChequeosCompra, DocumentoRepetidoPorCompaniaProveedorYTipo) {
  struct Caso {
    const char* compania;
    const char* proveedor;
    qint32 tipo;
    const char* documento;
    bool conImpuesto;
    bool agregar;
    bool aceptado;
  };
  // The first case repeats the stored purchase exactly and is refused. Each later one changes a
  // single thing about it, so its acceptance can be put down to that difference.
  const Caso casos[] = {
      {"C1", "ACME", 0, "F-100", true, true, false},
      {"C2", "ACME", 0, "F-100", true, true, true},    // another company
      {"C1", "ACME", 6, "F-100", true, true, true},    // another type
      {"C1", "OTRO", 0, "F-100", true, true, true},    // another supplier
      {"C1", "ACME", 0, "F-101", true, true, true},
      {"C1", "ACME", 0, "F-100", false, true, true},   // an expense is not looked up
      {"C1", "ACME", 0, "F-100", true, false, true},   // the correction of the first one
      {"C1", "ACME", 0, "", true, true, true},         // no number finds no NULL
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.compania) + k.proveedor + std::to_string(k.tipo) + k.documento);
    p_.dicho.clear();
    DatosValidacionCompra d = datos(k.proveedor, k.conImpuesto);
    d.tipoDocumento = k.tipo;
    d.documento = QString::fromLatin1(k.documento);
    d.agregar = k.agregar;
    // A new purchase carries id 0. The correction carries the id of the stored row, which is how
    // the search can tell that the F-100 it finds is the purchase itself and not another one.
    d.idCompra = k.agregar ? 0 : primera_;
    EXPECT_EQ(validacion(false, QString::fromLatin1(k.compania)).VerificarDocumentoRepetido(d), k.aceptado);
    if (!k.aceptado) {
      ASSERT_EQ(p_.dicho.size(), 1);
      EXPECT_EQ(p_.dicho[0], QStringLiteral("globo 1: Documento repetido | Ya existe otra compra introducida en "
                                            "fecha 01/03/2026 bajo este número de documento: F-100"));
    }
  }
  // A correction of another purchase with that number still finds the first.
  DatosValidacionCompra d = datos("ACME", true);
  d.documento = QStringLiteral("F-100");
  d.agregar = false;
  // No row has this id. It only has to differ from primera_, so that the stored F-100 counts as
  // another purchase.
  d.idCompra = primera_ + 1;
  EXPECT_FALSE(validacion(false).VerificarDocumentoRepetido(d));
}

// Only the purchases in the book hold a number: one taken out of it (or
// never in it) lets a new fiscal purchase use it, as the posting does.
TEST_P(ChequeosCompra, SoloLasComprasDelLibroRepitenElDocumento) {
  sql("INSERT INTO Compras (Fiscal, idCompania, idProveedor, TipoDocumento, Documento, FechaCreacion, "
      "Descripcion) VALUES (0, 'C1', 'ACME', 0, 'F-300', '2026-03-02 10:00:00', 'FUERA DEL LIBRO')");
  // A second F-100, outside the book and dated 03/03/2026. The refusals below must still quote
  // 01/03/2026, which proves that the row found is the one in the book and not this later one.
  sql("INSERT INTO Compras (Fiscal, idCompania, idProveedor, TipoDocumento, Documento, FechaCreacion, "
      "Descripcion) VALUES (0, 'C1', 'ACME', 0, 'F-100', '2026-03-03 10:00:00', 'TAMBIEN FUERA')");
  struct Caso {
    const char* nombre;
    const char* antes;  // what happens to the first purchase (F-100, in the book) first
    const char* documento;
    bool aceptado;
  };
  // The cases share one database and depend on their order: the third takes PRIMERA out of the
  // book and the fourth puts it back, so moving one changes what the next should expect.
  const Caso casos[] = {
      {"a number only a purchase out of the book has", "", "F-300", true},
      {"the book's purchase still holds its number", "", "F-100", false},
      {"the book's purchase taken out of it", "UPDATE Compras SET Fiscal = 0 WHERE Descripcion = 'PRIMERA'", "F-100",
       true},
      {"and put back", "UPDATE Compras SET Fiscal = 1 WHERE Descripcion = 'PRIMERA'", "F-100", false},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    if (*k.antes) sql(k.antes);
    p_.dicho.clear();
    DatosValidacionCompra d = datos("ACME", true);
    d.documento = QString::fromLatin1(k.documento);
    d.agregar = true;
    EXPECT_EQ(validacion(false).VerificarDocumentoRepetido(d), k.aceptado);
    EXPECT_EQ(p_.dicho.size(), k.aceptado ? 0 : 1);
    // The size check above does not stop the test when it fails, so the list is tested again
    // before its first element is read.
    if (!k.aceptado && !p_.dicho.isEmpty())
      EXPECT_EQ(p_.dicho[0], QStringLiteral("globo 1: Documento repetido | Ya existe otra compra introducida en "
                                            "fecha 01/03/2026 bajo este número de documento: F-100"));
  }
}

TEST_P(ChequeosCompra, OrdenDeLosChequeosYConfirmacion) {
  struct Caso {
    const char* nombre;
    const char* descripcion;
    qint32 tipo;
    const char* afectada;
    bool importacion;
    bool agregar;
    bool aceptaImportacion;
    bool confirma;
    // Passed as the second argument of ValidarAntesDeGuardar. New purchases are asked about even
    // with false: the last case answers no and is refused. The correction passes true.
    bool preguntar;
    bool resultado;
    const char* dicho;  // the last thing told, or "" for nothing
    const char* afectadaDespues;
  };
  // Types 5 and 6 need an affected invoice, and "  " counts as none, though a refusal leaves the
  // blanks as they were. Types 0 and 1 pass and have the field emptied, so "F-1" becomes "".
  const Caso casos[] = {
      {"sin descripción", "   ", 0, "", false, true, true, true, false, false,
       "globo 0: Se necesita un valor en este campo | Favor especifique la descripción o el motivo de la compra", ""},
      {"nota de crédito sin factura afectada", "x", 6, "  ", false, true, true, true, false, false,
       "globo 2:  | Debe especificar un número de factura afectada cuando se registra una nota de crédito o débito",
       "  "},
      {"nota de débito sin factura afectada", "x", 5, "", false, true, true, true, false, false,
       "globo 2:  | Debe especificar un número de factura afectada cuando se registra una nota de crédito o débito",
       ""},
      {"nota de crédito con factura", "x", 6, "F-1", false, true, true, true, false, true, "", "F-1"},
      {"factura: la afectada se vacía", "x", 0, "F-1", false, true, true, true, false, true, "", ""},
      {"orden de entrega: la afectada se vacía", "x", 1, "F-1", false, true, true, true, false, true, "", ""},
      {"importación aceptada", "x", 0, "", true, true, true, true, false, true, "importacion", ""},
      {"importación rechazada", "x", 0, "", true, true, false, true, false, false, "importacion", ""},
      {"la corrección no repite la importación", "x", 0, "", true, false, false, true, true, true, "", ""},
      {"cancelada en la confirmación", "x", 0, "", false, true, true, false, false, false, "", ""},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    p_.dicho.clear();
    p_.confirmado.clear();
    // Both answers are set again for each case, since p_ outlives them. The last case leaves
    // aceptar false, which is why it is put back to true before the wording is checked.
    p_.importacion = k.aceptaImportacion;
    p_.aceptar = k.confirma;
    DatosValidacionCompra d = datos("ACME", true);
    d.descripcion = QString::fromUtf8(k.descripcion);
    d.tipoDocumento = k.tipo;
    d.facturaAfectada = QString::fromUtf8(k.afectada);
    d.modoImportacion = k.importacion;
    d.agregar = k.agregar;
    d.idCompra = k.agregar ? 0 : primera_;
    EXPECT_EQ(validacion(true).ValidarAntesDeGuardar(d, k.preguntar), k.resultado);
    // Qt compares a null QString as equal to an empty one, so "" in the table matches the case
    // where nothing was said.
    EXPECT_EQ(p_.dicho.isEmpty() ? QString() : p_.dicho.last(), QString::fromUtf8(k.dicho));
    // The validator edits the structure it is given, so d itself shows whether the affected
    // invoice was kept or emptied.
    EXPECT_EQ(d.facturaAfectada, QString::fromUtf8(k.afectadaDespues));
  }
  // The confirmation wording and the normalised description.
  p_.aceptar = true;
  DatosValidacionCompra d = datos("ACME", true);
  ASSERT_TRUE(validacion(true).ValidarAntesDeGuardar(d, false));
  EXPECT_EQ(p_.confirmado, QStringLiteral("¿Seguro desea validar esta transacción?"));
  // "  compra de prueba " comes back trimmed and in capitals, written into the caller's structure.
  EXPECT_EQ(d.descripcion, QStringLiteral("COMPRA DE PRUEBA"));
  d.agregar = false;
  d.idCompra = primera_;
  ASSERT_TRUE(validacion(true).ValidarAntesDeGuardar(d, true));
  EXPECT_EQ(p_.confirmado, QStringLiteral("¿Seguro desea guardar los datos del encabezado?"));
  // The supplier check comes first: nothing else is looked at.
  p_.dicho.clear();
  p_.confirmado.clear();
  d = datos("MALO", true);
  // Two things are now wrong, the supplier and the description. A single message, about the
  // supplier, shows that the first refusal ends the sequence and that the confirmation is not
  // reached.
  d.descripcion.clear();
  EXPECT_FALSE(validacion(true).ValidarAntesDeGuardar(d, false));
  ASSERT_EQ(p_.dicho.size(), 1);
  EXPECT_TRUE(p_.dicho[0].startsWith(QStringLiteral("aviso: Proveedor MALO")));
  EXPECT_TRUE(p_.confirmado.isEmpty());
}

// GoogleTest runs TEST_P bodies only for a suite that has been instantiated, so a new
// parameterised fixture needs a line like this of its own.
VELMORA_EN_CADA_MOTOR(ChequeosCompra);
