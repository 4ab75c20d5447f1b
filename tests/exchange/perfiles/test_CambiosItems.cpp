// Item data from the service: the leading point's items keep the point's
// prices, recent changes replace them and each saved item is logged and
// acknowledged, rename orders go through the item master's rename only when
// the item has the serial settings the order expects and are acknowledged
// with their outcome, and an acknowledgement that cannot be written fails
// the whole answer.
#include "PruebaPerfiles.h"

namespace {

// One rename order; a null element is left out.
struct Orden {
  // A null QString and an empty one differ here: anterior, nuevo and operacion start null, so an
  // order that never sets them goes out without those elements, while departamento starts as ""
  // and is sent as an empty element.
  QString anterior, nuevo, requiere = QStringLiteral("0"), reglas = QStringLiteral("0"), operacion;
  QString descripcion = QStringLiteral("RENOMBRADO"), marca = QStringLiteral("DEF"), departamento = QStringLiteral("");

  QString xml() const {
    // Tests isNull, not isEmpty, so an empty value still yields its pair of tags. Both arguments
    // go to one arg call, which fills the places in a single pass, so a "%1" inside a value is not
    // replaced again.
    const auto e = [](const char* n, const QString& v) {
      return v.isNull() ? QString() : QStringLiteral("<%1>%2</%1>").arg(QString::fromUtf8(n), v);
    };
    return QStringLiteral("<Orden>") + e("Anterior", anterior) + e("Descripcion", descripcion) +
           e("RequiereSeriales", requiere) + e("ReglasSeriales", reglas) + e("Nuevo", nuevo) + e("idMarca", marca) +
           e("idDepartamento", departamento) + e("idOperacion", operacion) + QStringLiteral("</Orden>");
  }
};

// Fixture whose items each stand for one outcome of a rename order. The tests name these codes
// literally, so changing a row in SetUp changes the expected lists below.
class CambiosItems : public PruebaPerfiles {
 protected:
  void SetUp() override {
    PruebaPerfiles::SetUp();
    // A fatal failure or a skip in the base SetUp only returns from that function, so it is
    // checked here before anything is written to a database that may not be open.
    if (IsSkipped() || HasFatalFailure()) return;
    sql("INSERT INTO Departamentos (idDepartamento, Descripcion, RequerirReglasSeriales) VALUES ('D1', 'reglas', 1)");
    // A needs serials under D1's rule; B and E need none; F is only there.
    sql("INSERT INTO Items (idItem, Descripcion, RequiereSeriales, idDepartamento) VALUES ('A', 'a', 1, 'D1'), "
        "('B', 'b', 0, 'DEF'), ('E', 'e', 0, 'DEF'), ('F', 'f', 0, 'DEF')");
    // C's department is gone.
    sinClavesForaneas(true);
    // The row points at a department that does not exist, which the foreign key would refuse.
    // Turning the checks on again does not re-examine rows already stored, so C stays orphaned for
    // the tests.
    sql("INSERT INTO Items (idItem, Descripcion, RequiereSeriales, idDepartamento) VALUES ('C', 'c', 0, 'NOHAY')");
    sinClavesForaneas(false);
  }
  // Acknowledgements of one kind, one "CodigoLargo|CodigoString|Resultado" string per row, sorted
  // so that the comparison does not depend on the order of writing. Renames put the operation
  // number first and the outcome second; saved items put 0 first and the item's code second.
  QStringList acuses(const char* tipo) {
    return filas(QStringLiteral("SELECT CodigoLargo, CodigoString, Resultado FROM ecRespuestaTransaccion WHERE Tipo = "
                                "'%1' ORDER BY CodigoLargo, CodigoString")
                     .arg(QString::fromUtf8(tipo)));
  }
  // Leaves out the item 'DEF', which these tests do not create, so the lists hold just the codes
  // set up or renamed here.
  QStringList codigos() { return filas("SELECT idItem FROM Items WHERE idItem <> 'DEF' ORDER BY idItem"); }
};

TEST_P(CambiosItems, LasOrdenesDeRenombrarSeCumplenSoloConLosParametrosDelItem) {
  // Description and brand keep the defaults of Orden, so the orders differ only in codes, serial
  // settings and operation number.
  const auto orden = [](const char* viejo, const char* nuevo, const char* requiere, const char* reglas, int op) {
    Orden o;
    o.anterior = QString::fromUtf8(viejo);
    o.nuevo = QString::fromUtf8(nuevo);
    o.requiere = QString::fromUtf8(requiere);
    o.reglas = QString::fromUtf8(reglas);
    o.operacion = QString::number(op);
    return o;
  };
  // The null description drops the whole Descripcion element. Operation 8 must then be missing
  // from the acknowledgements, unlike a refused order, which gets a row with its outcome.
  Orden sinDescripcion = orden("B", "B9", "0", "0", 8);
  sinDescripcion.descripcion = QString();
  const Orden ordenes[] = {
      orden("A", "A2", "1", "0", 1),  // the department's rule differs
      orden("A", "A3", "1", "1", 2),  // settings match: renamed
      orden("B", "B2", "0", "7", 3),  // "0" ignores the rule
      orden("C", "C2", "0", "0", 4),  // no department: refused
      orden("X", "X2", "0", "0", 5),  // no such item
      orden("E", "F", "0", "0", 6),   // the item master refuses: new code taken
      orden("E", "E2", "x", "0", 7),  // not a number
      sinDescripcion,                 // skipped, never acknowledged
  };
  QString lista;
  // The sequence matters: operations 1 and 2 both name A. Were the first wrongly carried out, A
  // would become A2 and the second would find no item to rename.
  for (const Orden& o : ordenes) lista += o.xml();
  const QString cuerpo = QStringLiteral("<RenombrarCodigos>") + lista + QStringLiteral("</RenombrarCodigos>");
  const ResultadoRespuestaVWEB r = aplicar(QStringLiteral("5"), cuerpo);
  // Refused orders do not fail the answer; their outcome travels in the acknowledgements.
  ASSERT_TRUE(r.resultadoTransaccion) << r.actividad.toStdString();
  // The middle number is the outcome: 1 for the renames done (2 and 3), 3 for a new code already
  // taken (6), 5 where the item or its settings do not match or cannot be read (1, 4, 5 and 7).
  EXPECT_EQ(acuses("RENCO"), QStringList({"1|5|1", "2|1|1", "3|1|1", "4|5|1", "5|5|1", "6|3|1", "7|5|1"}));
  EXPECT_EQ(codigos(), QStringList({"A3", "B2", "C", "E", "F"}));
  EXPECT_EQ(valor("SELECT Descripcion FROM Items WHERE idItem = 'A3'").toString(), QStringLiteral("RENOMBRADO"));
  EXPECT_TRUE(r.actividad.contains(QStringLiteral("Renombrar A a A3...OK"))) << r.actividad.toStdString();
  EXPECT_TRUE(r.actividad.contains(QStringLiteral("Error al renombrar: Los parámetros del item no coinciden")));
  EXPECT_TRUE(r.actividad.contains(QStringLiteral("Error al renombrar: El código nuevo ya pertenece a otro Item")));
  EXPECT_FALSE(r.actividad.contains(QStringLiteral("Renombrar B a B9")));
  // One event for each rename done, A to A3 and B to B2; the refused orders leave none.
  EXPECT_EQ(numero("SELECT COUNT(*) FROM Eventos WHERE NombreCorto = 'RENCO'"), 2);

  // The same answer again renames nothing: the old codes are gone.
  sql("DELETE FROM ecRespuestaTransaccion");
  // Acknowledgements were emptied first, so the list below belongs to this pass alone. Operations
  // 2 and 3 turn from 1 to 5 because A and B no longer exist, while 6 still gives 3 because E and
  // F are both there.
  const ResultadoRespuestaVWEB otra = aplicar(QStringLiteral("5"), cuerpo);
  ASSERT_TRUE(otra.resultadoTransaccion) << otra.actividad.toStdString();
  EXPECT_EQ(acuses("RENCO"), QStringList({"1|5|1", "2|5|1", "3|5|1", "4|5|1", "5|5|1", "6|3|1", "7|5|1"}));
  EXPECT_EQ(codigos(), QStringList({"A3", "B2", "C", "E", "F"}));

  // Without the list the answer is not applied.
  EXPECT_FALSE(aplicar(QStringLiteral("5"), QStringLiteral("<predata>") + item(QStringLiteral("N")) +
                                                QStringLiteral("</predata>"))
                   .resultadoTransaccion);
  // The item came in the same answer, so its absence shows that the initial data is not kept when
  // the list of orders is missing.
  EXPECT_EQ(numero("SELECT COUNT(*) FROM Items WHERE idItem = 'N'"), 0);
}

TEST_P(CambiosItems, CadaArticuloGuardadoSeRegistraYSeAcusa) {
  // Only N1 comes with data; A and B are merely named in itemsmodificados. All three are logged
  // and acknowledged, so it is the list that drives both, not the records received.
  const ResultadoRespuestaVWEB r = aplicar(
      QStringLiteral("20"), QStringLiteral("<predata>") + item(QStringLiteral("N1")) +
                                QStringLiteral("</predata><itemsmodificados><c>N1</c><c>A</c><c>B</c></itemsmodificados>"));
  ASSERT_TRUE(r.resultadoTransaccion) << r.actividad.toStdString();
  EXPECT_EQ(filas("SELECT Tipo, NombreCorto, Descripcion, CodigoRegistroNumerico, CodigoRegistroCadena, "
                  "PeligrosidadEvento FROM Eventos WHERE NombreCorto = 'VWRI' ORDER BY CodigoRegistroCadena"),
            QStringList({"40|VWRI|Artículo guardado desde VelmoraWeb: A|0|A|0",
                         "40|VWRI|Artículo guardado desde VelmoraWeb: B|0|B|0",
                         "40|VWRI|Artículo guardado desde VelmoraWeb: N1|0|N1|0"}));
  EXPECT_EQ(acuses("CRITEM"), QStringList({"0|A|1", "0|B|1", "0|N1|1"}));
  EXPECT_EQ(numero("SELECT COUNT(*) FROM Items WHERE idItem = 'N1'"), 1);
}

TEST_P(CambiosItems, ElPuntoLiderConservaLosPreciosYLosCambiosLosReemplazan) {
  const QString unidad = QStringLiteral("<ItemsUnidades><idItem t=\"nvarchar\">P</idItem>"
                                        "<idUnidad t=\"nvarchar\">DEF</idUnidad></ItemsUnidades>");
  const struct {
    const char* nombre;
    QString tipo;
    QString extra;
    // How many of P's prices must remain: the answer brings none, so 1 means that the point's
    // price was kept and 0 that it was removed.
    qint64 precios;
  } casos[] = {
      {"punto líder", QStringLiteral("13"), QString(), 1},
      {"cambios recientes", QStringLiteral("20"), QStringLiteral("<itemsmodificados><c>P</c></itemsmodificados>"), 0},
  };
  // Creates P and its unit through an answer first, so that both cases update an item that already
  // exists.
  ASSERT_TRUE(aplicar(QStringLiteral("13"), QStringLiteral("<predata>") + item(QStringLiteral("P")) + unidad +
                                                 QStringLiteral("</predata>"))
                  .resultadoTransaccion);
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Each case starts from exactly one price, whatever the previous one left; otherwise the
    // counts would depend on the order of the cases.
    sql("DELETE FROM Precios WHERE idItem = 'P'");
    sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio) VALUES ('%1', "
                       "'DEF', 'P', 'DEF', 'DEF', 5)")
            .arg(inventario_));
    const ResultadoRespuestaVWEB r = aplicar(c.tipo, QStringLiteral("<predata>") +
                                                         item(QStringLiteral("P"), campo(QStringLiteral("Descripcion"),
                                                                                         QStringLiteral("nvarchar"),
                                                                                         QStringLiteral("nueva"))) +
                                                         QStringLiteral("</predata>") + c.extra);
    ASSERT_TRUE(r.resultadoTransaccion) << r.actividad.toStdString();
    EXPECT_EQ(numero("SELECT COUNT(*) FROM Precios WHERE idItem = 'P'"), c.precios);
    EXPECT_EQ(valor("SELECT Descripcion FROM Items WHERE idItem = 'P'").toString(), QStringLiteral("nueva"));
    // The maintenance ran with both.
    EXPECT_TRUE(r.actividad.contains(QStringLiteral("Realizar mantenimiento datos iniciales (5)")));
  }
}

TEST_P(CambiosItems, UnAcuseOUnRenombreQueFallaDeshaceLaRespuesta) {
  Orden o;
  o.anterior = QStringLiteral("B");
  o.nuevo = QStringLiteral("B2");
  o.operacion = QStringLiteral("1");
  const QString renombrar = QStringLiteral("<RenombrarCodigos>") + o.xml() + QStringLiteral("</RenombrarCodigos>");
  // Gives B a unit and a price, so that a rename has dependent rows that must still be under the
  // old code after the rollback.
  sql("INSERT INTO ItemsUnidades (idItem, idUnidad) VALUES ('B', 'DEF')");
  sql(QStringLiteral("INSERT INTO Precios (Inv, idLista, idItem, idUnidad, ItemCapaCodigo, Precio) VALUES ('%1', "
                     "'DEF', 'B', 'DEF', 'DEF', 5)")
          .arg(inventario_));
  // The failure comes at different depths: after an item was saved, after a rename had finished,
  // and inside the rename itself. The expected activity line proves that the answer got that far
  // and was not rejected earlier.
  const struct {
    const char* nombre;
    QString tipo;
    QString cuerpo;
    const char* tabla;
    const char* operacion;
    // The last line written before the failure.
    const char* linea;
  } casos[] = {
      {"acuse de cambios recientes", QStringLiteral("20"),
       QStringLiteral("<predata>") + item(QStringLiteral("N1")) + item(QStringLiteral("B")) +
           QStringLiteral("</predata><itemsmodificados><c>N1</c></itemsmodificados>"),
       "ecRespuestaTransaccion", "INSERT", "No se pudo registrar la respuesta del artículo N1"},
      {"acuse de un renombre", QStringLiteral("5"),
       QStringLiteral("<predata>") + item(QStringLiteral("N1")) + QStringLiteral("</predata>") + renombrar,
       "ecRespuestaTransaccion", "INSERT", "Renombrar B a B2...OK"},
      {"renombre que falla a medias", QStringLiteral("5"), renombrar, "Items", "UPDATE", "Error al renombrar: "},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The failure is in place only while the answer is applied and is lifted before the checks,
    // since the first two cases break the same table and operation.
    fallarCambiosDe(QString::fromUtf8(c.tabla), QString::fromUtf8(c.operacion));
    const ResultadoRespuestaVWEB r = aplicar(c.tipo, c.cuerpo);
    quitarFalla(QString::fromUtf8(c.tabla), QString::fromUtf8(c.operacion));
    // Unlike an order refused for its settings, which is acknowledged and lets the answer through,
    // a statement that fails takes the whole answer down.
    EXPECT_FALSE(r.resultadoTransaccion) << r.actividad.toStdString();
    EXPECT_TRUE(r.actividad.contains(QString::fromUtf8(c.linea))) << r.actividad.toStdString();
    // Nothing is reset between cases: the same codes, price and empty tables are expected each
    // time because every rollback must restore the starting state. N1 and B2 must both be missing.
    EXPECT_EQ(codigos(), QStringList({"A", "B", "C", "E", "F"}));
    EXPECT_EQ(numero("SELECT COUNT(*) FROM Precios WHERE idItem = 'B'"), 1);
    EXPECT_EQ(numero("SELECT COUNT(*) FROM Eventos"), 0);
    EXPECT_EQ(numero("SELECT COUNT(*) FROM ecRespuestaTransaccion"), 0);
  }
}

TEST_P(CambiosItems, SinLaListaDeArticulosLaRespuestaNoSeAplica) {
  // The data is the same kind that applies elsewhere with type 20; only itemsmodificados is
  // missing, and N1 must not remain.
  const ResultadoRespuestaVWEB r =
      aplicar(QStringLiteral("20"), QStringLiteral("<predata>") + item(QStringLiteral("N1")) + QStringLiteral("</predata>"));
  EXPECT_FALSE(r.resultadoTransaccion);
  EXPECT_EQ(numero("SELECT COUNT(*) FROM Items WHERE idItem = 'N1'"), 0);
}

// The TEST_P bodies above are only patterns; they run once the suite is instantiated with its
// engines.
VELMORA_EN_CADA_MOTOR(CambiosItems);

}  // namespace
