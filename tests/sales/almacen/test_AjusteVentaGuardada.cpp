// The tidying of a stored sale on each engine: the line categories that
// only some departments keep, and the one-line summary of the first line
// that the lists show.
#include "PruebaVentaGuardada.h"

#include "almacen/AjusteVentaGuardada.h"

namespace {

// Adds three departments with one item each: CAT asks for a category, SER5 and SER2 have serial
// rules 5 and 2. Together with DEF, which the base items use, they cover both the departments that
// keep a line's category and those that lose it.
class AjusteVentaGuardadaPrueba : public PruebaVentaGuardada {
 protected:
  void SetUp() override {
    PruebaVentaGuardada::SetUp();
    // The base SetUp can stop early as well, and the inserts below need its database.
    if (IsSkipped() || HasFatalFailure()) return;
    sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion, SolicitarCategoriaTransaccion) "
                       "VALUES ('CAT', 'PIDE CATEGORIA', 1)"));
    sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion, RequerirReglasSeriales) "
                       "VALUES ('SER5', 'SERIALES REGLA 5', 5)"));
    sql(QStringLiteral("INSERT INTO Departamentos (idDepartamento, Descripcion, RequerirReglasSeriales) "
                       "VALUES ('SER2', 'SERIALES REGLA 2', 2)"));
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idDepartamento) VALUES ('K1', 'CON CATEGORIA', 'CAT')"));
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idDepartamento) VALUES ('S5', 'SERIAL 5', 'SER5')"));
    sql(QStringLiteral("INSERT INTO Items (idItem, Descripcion, idDepartamento) VALUES ('S2', 'SERIAL 2', 'SER2')"));
  }

  // A stored sale of one line per item, each with the category given.
  int ventaCon(const std::vector<std::pair<const char*, const char*>>& renglones) {
    // Each call opens its own header, so one test can hold several sales. Lines are stored in the
    // order given.
    const int id = nuevaVenta();
    clsRenglonFactura lineas{tasas_};
    bool no = false;
    for (const auto& [item, categoria] : renglones) {
      // The item code also serves as the line's description, which keeps it different from the
      // description in Items.
      LineaVenta l = linea(item, item, "1", "2");
      l.CategoriaRenglon = QString::fromLatin1(categoria);
      lineas.AgregarLinea(l, no);
    }
    // EXPECT and not ASSERT, because the function returns a value; the number is returned even if
    // the save failed.
    EXPECT_TRUE(guardar(lineas, id));
    return id;
  }
  QString categoria(int idVenta, const char* item) {
    // Only the first row found is read, so an item should appear once in the sale.
    const QVariant v = valor(QStringLiteral("SELECT CategoriaRenglon FROM MovimientoInventario_A WHERE idVenta = %1 "
                                            "AND idItem = '%2'")
                                 .arg(idVenta)
                                 .arg(QLatin1String(item)));
    // Tells NULL from an empty text. A line that does not exist also reads as "<nulo>".
    return v.isNull() ? QStringLiteral("<nulo>") : v.toString();
  }
};

TEST_P(AjusteVentaGuardadaPrueba, SoloLosDepartamentosQueLaPidenGuardanLaCategoria) {
  // One line for each case: A1 and P1 are in DEF, which keeps no category, K1 is in the department
  // that asks for it, and S5 and S2 differ only in their serial rule. Rule 5 keeps LOTE9, while
  // rule 2 loses LOTE2.
  const int id = ventaCon({{"A1", "ENTRADA"}, {"K1", "POSTRE"}, {"S5", "LOTE9"}, {"S2", "LOTE2"}, {"P1", ""}});
  // Same item and category as the first line above, but in a sale that is not adjusted.
  const int otra = ventaCon({{"A1", "ENTRADA"}});
  AjusteVentaGuardada a(db_);
  ASSERT_TRUE(a.AjustarCategorias(id)) << a.Motivo().toStdString();
  EXPECT_EQ(categoria(id, "A1"), "<nulo>");
  EXPECT_EQ(categoria(id, "K1"), "POSTRE");
  EXPECT_EQ(categoria(id, "S5"), "LOTE9");
  EXPECT_EQ(categoria(id, "S2"), "<nulo>");
  EXPECT_EQ(categoria(id, "P1"), "<nulo>");
  // Another sale's lines are not this sale's business.
  EXPECT_EQ(categoria(otra, "A1"), "ENTRADA");
}

TEST_P(AjusteVentaGuardadaPrueba, ElPrimerRenglonEnUnaLinea) {
  const QString largo = QString(150, u'X');
  const struct Caso {
    const char* caso;
    QString descripcion;  // of the first line's item; null: a sale without lines
    // Each control character turns into one dot, so "\r\n" leaves two.
    QString esperado;
  } casos[] = {
      {"two lines joined", QStringLiteral("LINEA UNO\r\nDOS"), QStringLiteral("LINEA UNO..DOS")},
      {"a tab", QStringLiteral("A\tB"), QStringLiteral("A.B")},
      {"cut to 100", largo, largo.left(100)},
      {"an item without description keeps the summary", QStringLiteral(""), QStringLiteral("ANTES")},
      {"a sale without lines keeps the summary", QString(), QStringLiteral("ANTES")},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.caso);
    int id = 0;
    // Null and empty are different cases here: QString() makes a sale with no lines, while
    // QStringLiteral("") goes on to store an item with an empty description.
    if (k.descripcion.isNull()) {
      id = nuevaVenta();
    } else {
      // The summary is expected to show this text, although the line itself was saved with "K1" as
      // its description: it comes from Items, not from the ledger.
      sql(QStringLiteral("UPDATE Items SET Descripcion = ") + db_.Sintaxis().Strg(k.descripcion, false) +
          QStringLiteral(" WHERE idItem = 'K1'"));
      // The first line is the one stored first, whatever the item codes.
      id = ventaCon({{"K1", ""}, {"A1", ""}});
    }
    // A known text put in after the save, so that a summary left alone can be told from one
    // overwritten with nothing.
    sql(QStringLiteral("UPDATE Ventas SET PrimerRenglon = 'ANTES' WHERE idVenta = %1").arg(id));
    AjusteVentaGuardada a(db_);
    ASSERT_TRUE(a.AjustarRenglonesVentaGuardada(id)) << a.Motivo().toStdString();
    EXPECT_EQ(valor(QStringLiteral("SELECT PrimerRenglon FROM Ventas WHERE idVenta = %1").arg(id)).toString(),
              k.esperado);
  }
}

TEST_P(AjusteVentaGuardadaPrueba, UnFalloSeDiceConSuMotivo) {
  const int id = ventaCon({{"A1", "ENTRADA"}});
  // With the table out of reach the departments cannot be read, so the adjustment has to fail.
  sql(QStringLiteral("ALTER TABLE Departamentos RENAME TO DepartamentosAparte"));
  AjusteVentaGuardada a(db_);
  EXPECT_FALSE(a.AjustarRenglonesVentaGuardada(id));
  // The reason must name the sale by its number.
  EXPECT_TRUE(a.Motivo().contains(QString::number(id))) << a.Motivo().toStdString();
  // The failed adjustment must not have cleared the category, which a successful one would do for
  // A1.
  EXPECT_EQ(categoria(id, "A1"), "ENTRADA");
}

// TEST_P bodies run only once they are instantiated; this does it for each engine.
VELMORA_EN_CADA_MOTOR(AjusteVentaGuardadaPrueba);

}  // namespace
