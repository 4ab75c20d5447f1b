// The collector item package on each engine, read under the program's own
// login: the document byte for byte against its reference file, what each
// purpose lists, the current inventory's warehouses only, a failing list
// that leaves no file, an existing file replaced, and the options window's
// panel button, its Aceptar and its save dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <pugixml.hpp>

#include "EntornoTemporal.h"
#include "EsquemaDePrueba.h"
#include "EstacionDiaria.h"
#include "EstadoDBCnxManager.h"
#include "MensajesGuionados.h"
#include "clsImpExp.h"
#include "clsPaqueteTransporte.h"
#include "clsZelVuzazir.h"
#include "colector/DispositivoColectorVelmora.h"
#include "opciones/clsOpcionManager.h"
#include "transporte/clsDatosTransporteXMLSalida.h"
#include "ui/DialogoArchivoTransporte.h"
#include "ui/frmOpciones.h"

namespace {
// A missing reference file fails here, but EXPECT lets the run go on and readAll on the closed
// device gives an empty array. contenido also returns empty on failure, so it is this EXPECT that
// keeps two failures from passing as equal.
QByteArray referencia(const char* nombre) {
  QFile f(QStringLiteral(DATOS_COLECTOR "/") + QString::fromLatin1(nombre));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << nombre;
  return f.readAll();
}

// Two connections are in play. db() seeds and alters the tables, while puesto_ carries the
// station's own connection, opened by estacion_, and is the one handed to the exporter.
class Colector : public PruebaConEsquema {
 protected:
  void SetUp() override {
    PruebaConEsquema::SetUp();
    // A skip or fatal failure in the base SetUp only leaves that function, so it has to be tested
    // here before db() is used.
    if (IsSkipped() || HasFatalFailure()) return;
    EstadoDBCnxManager::actual().NombreProducto = QStringLiteral("Velmora");
    // These warehouses tell the two purposes apart. D2 takes no entries, so only the by-areas list
    // shows it; D3 is of type 1 and appears in neither; D9 belongs to another inventory. The DEF
    // warehouse the tests expect is not added here and comes with the base schema.
    for (const char* s : {
             "INSERT INTO Departamentos (idDepartamento, Descripcion, ClaseDepartamento, RequerirReglasSeriales) "
             "VALUES ('SER', 'SERIALES', 'DEF', 1)",
             "INSERT INTO Unidades (idUnidad, Descripcion, NombreCompleto, Abreviatura) VALUES ('CAJA', 'CAJA', "
             "'CAJA', 'Cj.')",
             "INSERT INTO Inventarios (idInventario, Descripcion) VALUES ('OTRO', 'OTRO INVENTARIO')",
             "INSERT INTO Depositos (Inv, idDeposito, Descripcion, Tipo, DisponibleEntrada) VALUES ('DEF', 'D2', "
             "'SIN ENTRADA', 0, 0)",
             "INSERT INTO Depositos (Inv, idDeposito, Descripcion, Tipo, DisponibleEntrada) VALUES ('DEF', 'D3', "
             "'OTRO TIPO', 1, 1)",
             "INSERT INTO Depositos (Inv, idDeposito, Descripcion, Tipo, DisponibleEntrada) VALUES ('OTRO', 'D9', "
             "'DE OTRO INVENTARIO', 0, 1)",
         })
      sql(s);
    // code, description, department, type, active, serials, hidden
    item("A-01", "Caja ñandú 1/2\" & <tapa>", "DEF", 0, true, false, false);
    // A null description is stored as SQL NULL, and the department SER is the one created above
    // with RequerirReglasSeriales set to 1.
    item("B-02", nullptr, "SER", 0, true, true, false);
    // This item gets no row in ItemsUnidades below but does get a barcode, which covers an article
    // without any unit.
    item("C-03", "Sin unidad", "DEF", 0, true, false, false);
    // Both of its units are marked as principal below and it has no barcode, so the reference file
    // also fixes what two principal units produce.
    item("D-07", "Dos principales", "DEF", 0, true, false, false);
    // H-04, I-05 and S-06 each depart from a plain item in one value only: hidden, inactive, or
    // type 1. All three have a principal unit and a barcode, so their treatment in the package can
    // be traced to that one value.
    item("H-04", "Oculto", "DEF", 0, true, false, true);
    item("I-05", "Inactivo", "DEF", 0, false, false, false);
    item("S-06", "Servicio", "DEF", 1, true, false, false);
    for (const auto& [i, u, p] :
         std::initializer_list<std::tuple<const char*, const char*, bool>>{{"A-01", "DEF", true},
                                                                           {"A-01", "CAJA", false},
                                                                           {"B-02", "CAJA", true},
                                                                           {"D-07", "DEF", true},
                                                                           {"D-07", "CAJA", true},
                                                                           {"H-04", "DEF", true},
                                                                           {"I-05", "DEF", true},
                                                                           {"S-06", "DEF", true}})
      sql(QStringLiteral("INSERT INTO ItemsUnidades (idItem, idUnidad, EsPrincipal, Multiplicador) VALUES ('%1', "
                         "'%2', %3, 1)")
              .arg(QLatin1String(i), QLatin1String(u), p ? QStringLiteral("1") : QStringLiteral("0")));
    // The unit goes into the statement without quotes added by the template, so each entry brings
    // its own. That is what lets 7600 pass a bare NULL, a barcode tied to an item but to no unit.
    for (const auto& [b, i, u] :
         std::initializer_list<std::tuple<const char*, const char*, const char*>>{{"7501", "A-01", "'DEF'"},
                                                                                  {"7502", "A-01", "'CAJA'"},
                                                                                  {"7600", "B-02", "NULL"},
                                                                                  {"7700", "C-03", "'DEF'"},
                                                                                  {"7800", "H-04", "'DEF'"},
                                                                                  {"7900", "I-05", "'DEF'"},
                                                                                  {"7950", "S-06", "'DEF'"}})
      sql(QStringLiteral("INSERT INTO Barcodes (Barcode, idItem, idUnidad) VALUES ('%1', '%2', %3)")
              .arg(QLatin1String(b), QLatin1String(i), QLatin1String(u)));

    QSqlDatabase conexion;
    QString error;
    // The station's connection is opened only after all rows are in place. A failure here ends
    // SetUp, and gtest then skips the test body but still runs TearDown.
    ASSERT_TRUE(estacion_.Abrir(db(), motor() == MotorPrueba::MariaDB, QStringLiteral("colector"), conexion, error))
        << error.toStdString();
    puesto_.Conexion(conexion);
  }
  void TearDown() override {
    // QSqlDatabase objects share one underlying connection, so puesto_ lets go of its copy before
    // estacion_ closes it. Cerrar still needs db(), hence the base TearDown comes last.
    puesto_.Conexion(QSqlDatabase());
    estacion_.Cerrar(db());
    PruebaConEsquema::TearDown();
  }
  // The ASSERT returns from this helper only. The caller carries on with its next line, although
  // the test is already marked as failed.
  void sql(const QString& s) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(s)) << s.toStdString() << ": " << q.lastError().text().toStdString();
  }
  void sql(const char* s) { sql(QString::fromUtf8(s)); }
  void item(const char* codigo, const char* descripcion, const char* departamento, int tipo, bool activo, bool seriales,
            bool oculto) {
    // The values are bound rather than pasted into the text because one description holds quotes,
    // an ampersand and angle brackets, which must reach the table unchanged to test the escaping
    // in the XML.
    QSqlQuery q(db());
    q.prepare(
        QStringLiteral("INSERT INTO Items (idItem, Descripcion, idDepartamento, TipoItem, Activo, "
                       "RequiereSeriales, Oculto) VALUES (?, ?, ?, ?, ?, ?, ?)"));
    q.addBindValue(QString::fromLatin1(codigo));
    // A null pointer becomes a null variant of string type, which Qt binds as SQL NULL; an empty
    // QString would be stored as an empty text instead.
    q.addBindValue(descripcion ? QVariant(QString::fromUtf8(descripcion)) : QVariant(QMetaType(QMetaType::QString)));
    q.addBindValue(QString::fromLatin1(departamento));
    q.addBindValue(tipo);
    q.addBindValue(activo ? 1 : 0);
    q.addBindValue(seriales ? 1 : 0);
    q.addBindValue(oculto ? 1 : 0);
    ASSERT_TRUE(q.exec()) << q.lastError().text().toStdString();
  }
  // The package's content file, its Instancia put back as a marker.
  QByteArray contenido(const QString& ruta) {
    clsPaqueteTransporte p;
    p.RutaZip(ruta);
    // A package that cannot be unpacked and a content file that cannot be opened both give an
    // empty array, so the comparison with the reference fails without a crash.
    if (!p.Desempaquetar()) return {};
    QFile f(p.RutaTemporal());
    if (!f.open(QIODevice::ReadOnly)) return {};
    QByteArray b = f.readAll();
    pugi::xml_document d;
    d.load_buffer(b.constData(), static_cast<size_t>(b.size()));
    // The value is read from the parsed tree, but the replacement is done on the raw bytes, so the
    // rest of the document is compared exactly as written and not as pugixml would print it again.
    // Every occurrence of the value is replaced, not just the one in Meta. An absent node yields
    // an empty text, and the check keeps that from being used as a search pattern.
    const QByteArray instancia = d.child("TransporteVelmoraSystems").child("Meta").child_value("Instancia");
    if (!instancia.isEmpty()) b.replace(instancia, "{INSTANCIA}");
    return b;
  }
  // Codes come back in document order, so comparing the list also checks its sorting. pugixml
  // answers lookups on missing nodes with null nodes and empty texts, so an empty xml gives an
  // empty list and an empty areas value.
  QStringList depositos(const QByteArray& xml, QString* areas) {
    pugi::xml_document d;
    d.load_buffer(xml.constData(), static_cast<size_t>(xml.size()));
    const pugi::xml_node c = d.child("TransporteVelmoraSystems").child("Contenido");
    *areas = QString::fromUtf8(c.child_value("MultiplesAreas"));
    QStringList r;
    for (const pugi::xml_node n : c.child("Depositos").children("Deposito"))
      r << QString::fromUtf8(n.child_value("Codigo"));
    return r;
  }
  QString ruta(const char* nombre) { return QDir(carpeta_.path()).filePath(QString::fromLatin1(nombre)); }

  EntornoTemporal entorno_;
  MensajesGuionados mensajes_;
  EstacionDiaria estacion_;
  clsDB puesto_;
  QTemporaryDir carpeta_;
};

TEST_P(Colector, ElPaqueteDeRecepcionComoSuReferencia) {
  QString error;
  const QString destino = ruta("Articulos 20270101.velpak");
  ASSERT_TRUE(
      DispositivoColectorVelmora(puesto_, QStringLiteral("DEF")).ExportarDefinicionItems(destino, false, true, error))
      << error.toStdString();
  EXPECT_EQ(contenido(destino), referencia("DC_DefinicionItems_recepcion.xml"));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// For DEF, reception lists only DEF, while by areas D2 joins it and D3 stays out of both. OTRO by
// areas lists just D9, which shows that the inventory given to the constructor does the filtering.
TEST_P(Colector, CadaPropositoListaLosDepositosDelInventarioActual) {
  struct Caso {
    const char* inventario;
    bool areas;
    bool recepcion;
    const char* multiples;
    QStringList depositos;
  };
  const Caso casos[] = {
      {"DEF", false, true, "0", {QStringLiteral("DEF")}},
      {"DEF", true, false, "1", {QStringLiteral("D2"), QStringLiteral("DEF")}},
      {"OTRO", true, false, "1", {QStringLiteral("D9")}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.inventario) + (c.areas ? " por areas" : " recepcion"));
    QString error;
    // The same file name serves all the rounds, so each one after the first writes over the
    // previous package. A package left from the round before would show the wrong codes, as the
    // three expected lists differ.
    const QString destino = ruta("p.velpak");
    ASSERT_TRUE(DispositivoColectorVelmora(puesto_, QString::fromLatin1(c.inventario))
                    .ExportarDefinicionItems(destino, c.areas, c.recepcion, error))
        << error.toStdString();
    QString multiples;
    EXPECT_EQ(depositos(contenido(destino), &multiples), c.depositos);
    EXPECT_EQ(multiples, QString::fromLatin1(c.multiples));
  }
}

TEST_P(Colector, UnCatalogoVacioDaListasVacias) {
  // The rows of Items stay in place; with no units and no barcodes left, the article list is still
  // expected to be empty.
  for (const char* s :
       {"DELETE FROM Barcodes", "DELETE FROM ItemsUnidades", "DELETE FROM Depositos WHERE Inv = 'OTRO'"})
    sql(s);
  clsDatosTransporteXMLSalida w;
  QString error;
  // ConstruirDocumento fills the writer in memory, so the nodes can be examined without packing a
  // file.
  ASSERT_TRUE(DispositivoColectorVelmora(puesto_, QStringLiteral("OTRO")).ConstruirDocumento(w, false, true, error));
  const pugi::xml_node c = w.NodoContenido();
  for (const char* lista : {"Articulos", "Barcodes", "Depositos"}) {
    // The node must exist before its lack of children means anything: on a missing list
    // first_child would also be null and the next check would pass.
    ASSERT_TRUE(c.child(lista)) << lista;
    EXPECT_FALSE(c.child(lista).first_child()) << lista;
  }
}

TEST_P(Colector, UnaListaFallidaNoDejaArchivoYUnoExistenteSeReemplaza) {
  const QString destino = ruta("Articulos.velpak");
  // Renaming the table makes the query for warehouses fail on either engine while keeping its rows
  // for the second half of the test.
  sql("ALTER TABLE Depositos RENAME TO DepositosApartados");
  QString error;
  // EXPECT is used here so that the table gets its name back below even if the export succeeds
  // unexpectedly.
  EXPECT_FALSE(
      DispositivoColectorVelmora(puesto_, QStringLiteral("DEF")).ExportarDefinicionItems(destino, false, true, error));
  sql("ALTER TABLE DepositosApartados RENAME TO Depositos");
  // Only the start of the message is compared, which leaves the engine free to word the rest.
  EXPECT_TRUE(error.startsWith(QStringLiteral("No se pudo leer la lista Depositos"))) << error.toStdString();
  EXPECT_FALSE(QFile::exists(destino));
  // Without a current inventory there is no list of warehouses to give.
  error.clear();
  EXPECT_FALSE(DispositivoColectorVelmora(puesto_, QString()).ExportarDefinicionItems(destino, false, true, error));
  EXPECT_TRUE(error.contains(QStringLiteral("inventario"))) << error.toStdString();
  EXPECT_FALSE(QFile::exists(destino));

  // The old file is not even a valid package, so contenido can only match the reference if the
  // export replaced it whole. It does so without asking.
  QFile viejo(destino);
  ASSERT_TRUE(viejo.open(QIODevice::WriteOnly));
  viejo.write("no es un paquete");
  viejo.close();
  error.clear();
  ASSERT_TRUE(
      DispositivoColectorVelmora(puesto_, QStringLiteral("DEF")).ExportarDefinicionItems(destino, false, true, error));
  EXPECT_EQ(contenido(destino), referencia("DC_DefinicionItems_recepcion.xml"));
  EXPECT_TRUE(mensajes_.preguntas().empty());
}

// The window's panel button and its Aceptar both write the package of the
// purpose chosen; a cancelled choice writes and tells nothing.
TEST_P(Colector, LaVentanaEscribeElPaqueteDelPropositoElegido) {
  // Each object is built on the one before it, so this order matters, and they are destroyed in
  // reverse.
  clsZelVuzazir zel;
  clsOpcionManager opciones(zel);
  clsImpExp impexp(opciones, QDate(2026, 3, 5), carpeta_.path());
  impexp.EstablecerOrigenVentas(&puesto_, QStringLiteral("DEF"), QStringLiteral("DEF"));
  // The window exports for this inventory; as the test above shows, an empty one makes the export
  // fail.
  impexp.EstablecerInventario(QStringLiteral("DEF"));
  impexp::frmOpciones v(impexp);
  v.Cargar();
  QString elegido;
  QStringList prefijos;
  // This takes the place of the save dialog. It reads elegido by reference, so assigning that
  // variable later changes the next answer, and an empty text counts as a cancelled choice.
  v.EstablecerElegirDestino([&](const QString& prefijo) {
    prefijos << prefijo;
    return elegido;
  });
  auto* boton = v.findChild<QPushButton*>(QStringLiteral("cmdDCExportarItems"));

  boton->click();  // cancelled
  EXPECT_TRUE(mensajes_.preguntas().empty());
  EXPECT_EQ(QDir(carpeta_.path()).entryList(QDir::Files), QStringList());

  elegido = ruta("Articulos 20260305.velpak");
  // This option is the by-areas purpose, which is why D2 and the value 1 are expected below.
  v.findChild<QRadioButton*>(QStringLiteral("opProposito1"))->setChecked(true);
  boton->click();
  ASSERT_EQ(mensajes_.preguntas().size(), 1u);
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("Archivo guardado con éxito\nFavor copie el archivo guardado en "
                                                     "el dispositivo y ábralo desde el mismo"));
  QString multiples;
  EXPECT_EQ(depositos(contenido(elegido), &multiples), (QStringList{QStringLiteral("D2"), QStringLiteral("DEF")}));
  EXPECT_EQ(multiples, QStringLiteral("1"));

  // With the by-areas package gone, the content read at the end must come from Aceptar and not
  // from the earlier click.
  QFile::remove(elegido);
  v.findChild<QRadioButton*>(QStringLiteral("opProposito0"))->setChecked(true);
  auto* tv = v.findChild<QTreeWidget*>(QStringLiteral("tvOpciones"));
  // The signal is emitted by hand in place of a mouse click. The third top-level item leads to
  // category 4, which Aceptar then acts on.
  emit tv->itemClicked(tv->topLevelItem(2), 0);
  ASSERT_EQ(v.CategoriaActual(), 4);
  v.bGuardar_Click();
  EXPECT_EQ(mensajes_.ultima().texto, QStringLiteral("La operación finalizó con éxito."));
  EXPECT_EQ(contenido(elegido), referencia("DC_DefinicionItems_recepcion.xml"));
  // The destination was asked for three times, by the cancelled click, the second click and
  // Aceptar, each time with the same prefix.
  EXPECT_EQ(prefijos, QStringList(3, QStringLiteral("Articulos")));
}

VELMORA_EN_CADA_MOTOR(Colector);

// The first date checks that month and day keep their leading zeros, 1 January giving 0101.
TEST(ColectorNombre, ElNombrePropuesto) {
  EXPECT_EQ(DispositivoColectorVelmora::NombrePropuesto(QStringLiteral("Articulos"), QDate(2027, 1, 1)),
            QStringLiteral("Articulos 20270101.velpak"));
  EXPECT_EQ(DispositivoColectorVelmora::NombrePropuesto(QStringLiteral("X"), QDate(2026, 11, 30)),
            QStringLiteral("X 20261130.velpak"));
}

// The save dialog: its title, the proposed name on the desktop, a name
// typed without the extension returned as typed, and cancel.
TEST(ColectorDialogo, PideElArchivoConElNombrePropuesto) {
  EntornoTemporal entorno;
  QTemporaryDir dir;
  QString titulo, propuesto;
  // This must be called before the dialog is opened, because PedirArchivoDestino blocks until it
  // closes. The zero timer fires inside the dialog's own event loop and answers from there. An
  // empty text means cancel.
  auto responder = [&](const QString& escribir) {
    // The text is captured by copy, since the reference parameter no longer exists when the timer
    // fires.
    QTimer::singleShot(0, [&, escribir] {
      auto* d = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
      if (!d) return;
      titulo = d->windowTitle();
      propuesto = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))->text();
      if (escribir.isEmpty()) {
        d->reject();
        return;
      }
      d->setDirectory(dir.path());
      d->selectFile(escribir);
      // QFileDialog declares accept as protected, while QDialog has it public. The call through
      // the base still reaches the override of QFileDialog, with its checks on the chosen file.
      static_cast<QDialog*>(d)->accept();
    });
  };
  // Native dialogs have no Qt child widgets, so findChild could not reach the name field in one.
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
  responder(QString());
  EXPECT_TRUE(
      DialogoArchivoTransporte::PedirArchivoDestino(QStringLiteral("Articulos"), QDate(2027, 1, 1), nullptr).isEmpty());
  EXPECT_EQ(titulo, QStringLiteral("Guardar Archivo de Transporte"));
  EXPECT_EQ(propuesto, QStringLiteral("Articulos 20270101.velpak"));
  responder(QStringLiteral("colector"));
  EXPECT_EQ(DialogoArchivoTransporte::PedirArchivoDestino(QStringLiteral("Articulos"), QDate(2027, 1, 1), nullptr),
            QDir(dir.path()).filePath(QStringLiteral("colector")));

  // A file that is there: the dialog asks before it is replaced.
  QFile existente(QDir(dir.path()).filePath(QStringLiteral("viejo.velpak")));
  ASSERT_TRUE(existente.open(QIODevice::WriteOnly));
  existente.close();
  QString pregunta;
  // accept blocks in the replacement question, whose nested loop lets this later timer run. The
  // delay matters: at zero it would fire before the question exists, find the file dialog instead
  // and do nothing.
  QTimer::singleShot(200, [&] {
    if (auto* m = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
      pregunta = m->text();
      m->button(QMessageBox::Yes)->click();
    }
  });
  responder(QStringLiteral("viejo.velpak"));
  EXPECT_EQ(DialogoArchivoTransporte::PedirArchivoDestino(QStringLiteral("Articulos"), QDate(2027, 1, 1), nullptr),
            existente.fileName());
  EXPECT_TRUE(pregunta.contains(QStringLiteral("viejo.velpak"))) << pregunta.toStdString();
}
}  // namespace
