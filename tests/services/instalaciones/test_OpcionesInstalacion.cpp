// The options dialog's arithmetic without its windows: each quantity mode
// from the measures, the totals with discount and pieces, the discount put
// into the prices, the installation taken back, and a previous installation
// put back into a template that may have changed.
#include <gtest/gtest.h>

#include <memory>

#include "PreciosInstalacion.h"
#include "catalogo/ModalidadCantidadInstalacion.h"
#include "catalogo/OpcionesInstalacion.h"
#include "clsDB.h"

namespace {

using M = ModalidadCantidadInstalacion;

// The result is dereferenced without a check, so the text must be a valid number with a point for
// decimals.
Monto m(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }

TEST(ModalidadCantidadInstalacion, CadaModoSacaSuCantidadDeLasMedidas) {
  struct Caso {
    qint32 modo;
    qint64 ancho, alto;
    qint64 x, y;
    const char* cantidad;
  };
  // Measures are in millimetres and quantities in metres: 1200 x 800 gives 1.2 * 0.8 = 0.96 by
  // area and 2 * (1200 + 800) = 4000, so 4, by perimeter. Only the area mode uses Y. The unknown
  // mode 9 behaves as units, with X at 1.
  const Caso casos[] = {
      {M::kArea, 1200, 800, 1200, 800, "0.96"},
      {M::kAncho, 1200, 800, 1200, 0, "1.2"},
      {M::kAlto, 1200, 800, 800, 0, "0.8"},
      {M::kPerimetro, 1200, 800, 4000, 0, "4"},
      {M::kUnidades, 1200, 800, 1, 0, "1"},
      // One square millimetre is less than the smallest amount.
      {M::kArea, 1, 1, 1, 1, "0"},
      // Half a ten-thousandth rounds to even: 0.00015 up, 0.00025 down.
      {M::kArea, 150, 1, 150, 1, "0.0002"},
      {M::kArea, 250, 1, 250, 1, "0.0002"},
      {M::kAncho, 1, 1, 1, 0, "0.001"},
      {9, 1200, 800, 1, 0, "1"},
  };
  for (const Caso& c : casos) {
    // Cantidad takes the X and Y that the mode derives, not the raw width and height. For the
    // height mode X is therefore 800 and Y is 0.
    const qint64 x = M::ValorX(c.modo, c.ancho, c.alto), y = M::ValorY(c.modo, c.ancho, c.alto);
    EXPECT_EQ(x, c.x) << c.modo << " " << c.ancho;
    EXPECT_EQ(y, c.y) << c.modo << " " << c.ancho;
    EXPECT_EQ(M::Cantidad(c.modo, Monto::desdeEntero(x), Monto::desdeEntero(y)), m(c.cantidad))
        << c.modo << " " << c.ancho << "x" << c.alto;
  }
  // The units mode keeps the quantity typed, fractions included.
  EXPECT_EQ(M::Cantidad(M::kUnidades, m("2.5"), Monto()), m("2.5"));
}

TEST(ModalidadCantidadInstalacion, TextosDeCadaModo) {
  // The three lists are indexed by mode number, so each needs an entry for every mode below
  // kModos, in the same order.
  const char* lista[] = {"Und", "M2", "AncX2", "AltX2", "AxA"};
  const char* opcion[] = {"Unidades", "Metros Cuadrados", "Ancho", "Alto", "Ancho x Alto"};
  const char* dialogo[] = {"Cantidad:", "Ancho x Alto (mm):", "Ancho x2 (mm):", "Alto x2 (mm):", "Perímetro (mm):"};
  for (int i = 0; i < M::kModos; ++i) {
    EXPECT_EQ(M::TextoLista(i), QString::fromUtf8(lista[i]));
    EXPECT_EQ(M::Opcion(i), QString::fromUtf8(opcion[i]));
    EXPECT_EQ(M::CaptionDialogo(i), QString::fromUtf8(dialogo[i]));
  }
  // Outside the known modes the list text is empty, while the dialog caption falls back to that of
  // units.
  EXPECT_TRUE(M::TextoLista(5).isEmpty());
  EXPECT_EQ(M::CaptionDialogo(-1), QStringLiteral("Cantidad:"));
}

class OpcionesSinBase : public ::testing::Test {
 protected:
  OpcionesSinBase() : precios_(std::make_shared<PreciosInstalacion>()), o_(db_, precios_) {}

  // A row of the template: label, mode, required, candidates.
  void fila(const char* etiqueta, qint32 modo, bool requerido, std::initializer_list<const char*> items) {
    FilaOpcionInstalacion f;
    // Rows are numbered from 1 in the order they are added, while Tasar and Filas() address them
    // from 0.
    f.Categoria.Orden = static_cast<qint32>(o_.Filas().size()) + 1;
    f.Categoria.Etiqueta = QString::fromUtf8(etiqueta);
    f.Categoria.ModalidadCantidad = modo;
    f.Categoria.Requerido = requerido;
    for (const char* i : items)
      f.Candidatos.push_back({QString::fromLatin1(i), QStringLiteral("UND"), QStringLiteral("ITEM ") + QString::fromLatin1(i)});
    o_.Filas().push_back(f);
  }

  // Members are built in the order they are declared, and o_ takes the other two, so it has to
  // stay last. The price source is shared, which lets a test set prices after o_ exists and read
  // what was asked.
  clsDB db_;
  std::shared_ptr<PreciosInstalacion> precios_;
  OpcionesInstalacion o_;
};

TEST_F(OpcionesSinBase, TotalesConDescuentoYPiezas) {
  fila("Tope", M::kUnidades, true, {"TOPE1"});
  precios_->precios[QStringLiteral("TOPE1")] = m("100.20");
  // The arguments are the row, the candidate within it, X and Y. Here 2.5 units at 100.20 make the
  // subtotal of 250.5.
  ASSERT_TRUE(o_.Tasar(0, 0, m("2.5"), Monto()));
  struct Caso {
    const char* descuento;
    qint32 piezas;
    const char* subtotal, *neto, *total;
    bool anulado;
  };
  // With 10 percent off, 250.5 becomes 225.45, and three pieces make 676.35. Both 0 and 100 are
  // valid limits; a discount outside them is dropped whole and flagged, not brought back to the
  // nearest limit.
  const Caso casos[] = {
      {"10", 3, "250.5", "225.45", "676.35", false},
      {"0", 2, "250.5", "250.5", "501", false},
      {"100", 1, "250.5", "0", "0", false},
      {"100.01", 1, "250.5", "250.5", "250.5", true},
      {"-5", 1, "250.5", "250.5", "250.5", true},
  };
  for (const Caso& c : casos) {
    // Totales leaves the row as it is, so one priced row serves all the cases.
    const TotalesInstalacion t = o_.Totales(m(c.descuento), c.piezas);
    EXPECT_EQ(t.Subtotal, m(c.subtotal)) << c.descuento;
    EXPECT_EQ(t.Neto, m(c.neto)) << c.descuento;
    EXPECT_EQ(t.Total, m(c.total)) << c.descuento;
    EXPECT_EQ(t.DescuentoAnulado, c.anulado) << c.descuento;
  }
}

TEST_F(OpcionesSinBase, ElDescuentoEntraEnLosPreciosSoloCuandoHay) {
  fila("Tope", M::kAncho, true, {"TOPE1"});
  fila("Grifo", M::kUnidades, false, {"GRIFO"});
  precios_->precios[QStringLiteral("TOPE1")] = m("80");
  // The measures come first because they fill the X and Y that are then handed to Tasar.
  o_.AplicarDimensiones(1200, 800);
  ASSERT_TRUE(o_.Tasar(0, 0, o_.Filas()[0].X, o_.Filas()[0].Y));
  // A zero discount must not mark the prices as set by hand.
  o_.AplicarDescuento(Monto());
  EXPECT_FALSE(o_.Filas()[0].PrecioManual);
  EXPECT_EQ(o_.Filas()[0].PrecioUnitario, Monto(80));
  // 80 less 12.5 percent is 70, and the 1.2 metres from a width of 1200 make the row total 84.
  o_.AplicarDescuento(m("12.5"));
  EXPECT_TRUE(o_.Filas()[0].PrecioManual);
  EXPECT_EQ(o_.Filas()[0].PrecioUnitario, Monto(70));
  EXPECT_EQ(o_.Filas()[0].Total(), m("84"));
  // The unpriced row is marked too, as every row is.
  EXPECT_TRUE(o_.Filas()[1].PrecioManual);
}

TEST_F(OpcionesSinBase, LasMedidasNuevasConservanElPrecioYVuelvenLasUnidadesAUno) {
  fila("Tope", M::kArea, true, {"TOPE1"});
  fila("Grifo", M::kUnidades, true, {"GRIFO"});
  precios_->precios[QStringLiteral("TOPE1")] = m("50");
  precios_->precios[QStringLiteral("GRIFO")] = m("30");
  o_.AplicarDimensiones(1000, 1000);
  ASSERT_TRUE(o_.Tasar(0, 0, o_.Filas()[0].X, o_.Filas()[0].Y));
  ASSERT_TRUE(o_.Tasar(1, 0, m("3"), Monto()));
  // The area row goes from 1 to 0.96 at the same price of 50, giving 48. The units row loses the 3
  // typed in and returns to 1 at 30, so the subtotal is 78.
  o_.AplicarDimensiones(1200, 800);
  EXPECT_EQ(o_.Filas()[0].Cantidad, m("0.96"));
  EXPECT_EQ(o_.Filas()[0].PrecioUnitario, Monto(50));
  EXPECT_EQ(o_.Filas()[1].X, Monto(1));
  EXPECT_EQ(o_.Filas()[1].Cantidad, Monto(1));
  EXPECT_EQ(o_.Totales(Monto(), 1).Subtotal, m("78"));
}

TEST_F(OpcionesSinBase, SinPrecioLaFilaQuedaSinTasar) {
  fila("Tope", M::kAncho, true, {"TOPE1", "TOPE2"});
  precios_->precios[QStringLiteral("TOPE1")] = m("10");
  o_.AplicarDimensiones(1500, 700);
  // Candidate 1 is TOPE2, which has no price. The call fails, yet the row keeps the X it was
  // given, and TOPE1's price is not used in its place.
  EXPECT_FALSE(o_.Tasar(0, 1, o_.Filas()[0].X, Monto()));
  EXPECT_FALSE(o_.Filas()[0].Tasada);
  EXPECT_EQ(o_.Filas()[0].X, Monto(1500));
  EXPECT_EQ(precios_->consultados, QStringList({"TOPE2/UND"}));
  // A candidate index past the end of the row's list is refused in the same way.
  EXPECT_FALSE(o_.Tasar(0, 5, Monto(1), Monto()));
  // A row that was not priced adds nothing to the subtotal.
  EXPECT_EQ(o_.Totales(Monto(), 1).Subtotal, Monto());
}

TEST_F(OpcionesSinBase, ElResultadoLlevaLasFilasTasadasEnOrdenYFaltandoUnRequeridoNada) {
  fila("Tope", M::kArea, true, {"TOPE1"});
  fila("Zócalo:", M::kPerimetro, false, {"TOPE2"});
  fila("Grifo", M::kUnidades, false, {"GRIFO"});
  // The title ends in a colon, which is not doubled when the label already has one, and an
  // optional row says so after it.
  EXPECT_EQ(o_.Filas()[0].Titulo(), QStringLiteral("Tope:"));
  EXPECT_EQ(o_.Filas()[1].Titulo(), QString::fromUtf8("Zócalo: (Opcional)"));
  precios_->precios[QStringLiteral("TOPE1")] = m("50");
  precios_->precios[QStringLiteral("GRIFO")] = m("30");
  o_.AplicarDimensiones(1200, 800);
  // The last row is priced before the first, so the order of the lines below can only follow the
  // template.
  ASSERT_TRUE(o_.Tasar(2, 0, m("2"), Monto()));
  EXPECT_FALSE(o_.RequeridosCompletos());
  // The required Tope row is still unpriced, so the result has no lines at all, not even the one
  // for Grifo.
  EXPECT_TRUE(o_.Resultado(QStringLiteral("COCINA"), 1200, 800).LineasInstalacion.empty());
  ASSERT_TRUE(o_.Tasar(0, 0, o_.Filas()[0].X, o_.Filas()[0].Y));
  o_.Filas()[2].MostrarEnPresupuesto = false;
  const typeInstalacionServicio r = o_.Resultado(QStringLiteral("COCINA"), 1200, 800);
  EXPECT_TRUE(r.AplicaDimension);
  EXPECT_EQ(r.DimensionX, 1200);
  EXPECT_EQ(r.DimensionY, 800);
  EXPECT_EQ(r.TextoUnidad, QStringLiteral("mm"));
  EXPECT_EQ(r.Ubicacion, QStringLiteral("COCINA"));
  // Zócalo was never priced and is optional, so it is left out without holding back the result.
  ASSERT_EQ(r.NumeroLineas(), 2);
  const typeLineaInstalacion& a = r.LineasInstalacion[0];
  EXPECT_EQ(a.idItem, QStringLiteral("TOPE1"));
  EXPECT_EQ(a.Etiqueta, QStringLiteral("Tope"));
  EXPECT_EQ(a.DimensionXTeorica, 1200);
  EXPECT_EQ(a.DimensionYTeorica, 800);
  EXPECT_EQ(a.CantidadTeorica, m("0.96"));
  EXPECT_EQ(a.idLista, QStringLiteral("L1"));
  EXPECT_EQ(a.ClaseI, 2);
  EXPECT_TRUE(a.MostrarEnPresupuesto);
  const typeLineaInstalacion& b = r.LineasInstalacion[1];
  EXPECT_EQ(b.idItem, QStringLiteral("GRIFO"));
  // A units row has no measure: its X of 2 goes into the quantity and the dimension stays at 0.
  EXPECT_EQ(b.DimensionXTeorica, 0);
  EXPECT_EQ(b.CantidadTeorica, Monto(2));
  EXPECT_TRUE(b.Exento);
  EXPECT_FALSE(b.MostrarEnPresupuesto);
  EXPECT_EQ(r.TextoPiezas(), QStringLiteral("ITEM TOPE1"));
}

TEST_F(OpcionesSinBase, UnaInstalacionPreviaVuelveASuCategoriaYAvisaLoQueNoEncuentra) {
  fila("Tope", M::kArea, true, {"TOPE1", "TOPE2"});
  fila("Zocalo", M::kPerimetro, false, {"TOPE2"});
  fila("Grifo", M::kUnidades, false, {"GRIFO"});
  typeInstalacionServicio previa;
  // The unit is in lower case, and so is tope2 below, while the template has them in upper case;
  // the search must ignore case in label, article and unit.
  auto linea = [](const char* etiqueta, const char* item, qint32 modo, const char* cant, const char* precio) {
    typeLineaInstalacion l;
    l.Etiqueta = QString::fromLatin1(etiqueta);
    l.idItem = QString::fromLatin1(item);
    l.idUnidad = QStringLiteral("und");
    l.ModalidadCantidad = modo;
    l.CantidadTeorica = m(cant);
    l.PrecioUnitario = m(precio);
    l.PrecioEstablecidoManual = true;
    return l;
  };
  typeLineaInstalacion tope = linea("TOPE", "tope2", M::kArea, "0.96", "45");
  tope.DimensionXTeorica = 1200;
  tope.DimensionYTeorica = 800;
  // These two lines carry no dimensions, so X has to be worked back from the quantity: 4 metres of
  // perimeter become 4000, and 2 units stay 2.
  previa.LineasInstalacion = {tope, linea("Zocalo", "TOPE2", M::kPerimetro, "4", "9"),
                              linea("Grifo", "GRIFO", M::kUnidades, "2", "30")};
  // The result is true only when every earlier line finds its category and its candidate.
  EXPECT_TRUE(o_.Restaurar(previa));
  // The saved prices are put back as they were, so the price source is not asked.
  EXPECT_TRUE(precios_->consultados.isEmpty());
  const FilaOpcionInstalacion& a = o_.Filas()[0];
  EXPECT_TRUE(a.Tasada);
  // The row takes the candidate as the template spells it, not as the saved line does.
  EXPECT_EQ(a.Elegido.idItem, QStringLiteral("TOPE2"));
  EXPECT_EQ(a.X, Monto(1200));
  EXPECT_EQ(a.Y, Monto(800));
  // The saved line names no price list, and the row then gets DEF.
  EXPECT_EQ(a.idLista, QStringLiteral("DEF"));
  EXPECT_TRUE(a.PrecioManual);
  EXPECT_EQ(o_.Filas()[1].X, Monto(4000));
  EXPECT_EQ(o_.Filas()[2].X, Monto(2));
  // The sum follows the saved prices: 0.96 * 45 = 43.2, 4 * 9 = 36 and 2 * 30 = 60.
  EXPECT_EQ(o_.Totales(Monto(), 1).Subtotal, m("43.2") + Monto(36) + Monto(60));

  // A category renamed and a candidate gone: those lines find no place.
  OpcionesInstalacion otra(db_, precios_);
  otra.Filas() = o_.Filas();
  // The copied rows arrive already priced; clearing them first means that a priced row below was
  // put back by Restaurar.
  for (FilaOpcionInstalacion& f : otra.Filas()) f.Limpiar();
  otra.Filas()[1].Categoria.Etiqueta = QStringLiteral("Rodapie");
  otra.Filas()[2].Candidatos.clear();
  // One line without a place makes the answer false, but the lines that do find theirs are still
  // restored, as row 0 shows.
  EXPECT_FALSE(otra.Restaurar(previa));
  EXPECT_TRUE(otra.Filas()[0].Tasada);
  EXPECT_FALSE(otra.Filas()[1].Tasada);
  EXPECT_FALSE(otra.Filas()[2].Tasada);
}

}  // namespace
