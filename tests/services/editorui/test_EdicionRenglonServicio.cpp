// What the service line editor works out on each engine: the items each
// kind of line takes and searches, an item loaded with its price, discount
// and quantity, the price and discount typed, the totals, the item
// exchange and the window's fields written into the line.
#include <QLocale>

#include "PruebaEditorServicio.h"
#include "clsRecordset.h"

namespace {

// Turns Qt text into the UTF-8 std::string that test messages can stream.
std::string S(const QString& t) { return t.toStdString(); }

// Adds to the fixture a way to run the editor's own search queries and compare the codes they
// return.
class EdicionRenglon : public PruebaEditorServicio {
 protected:
  // Runs a query with bound values or, when there are none, as plain text, so both forms of a
  // search go through the same check. The codes are sorted, so callers must sort what they expect;
  // row order is not tested.
  QStringList codigos(const QString& sql, const QVariantList& valores) {
    clsRecordset rs;
    EXPECT_TRUE(valores.isEmpty() ? estacion_.AbrirRs(rs, sql) : estacion_.AbrirRsParam(rs, sql, valores)) << S(sql);
    QStringList r;
    for (; !rs.Eof(); rs.MoveNext()) r << rs.Texto(QStringLiteral("idItem"));
    r.sort();
    return r;
  }
};

// Offers every listed code to each kind of line and collects those accepted, so an item wrongly
// let in fails the test just as one wrongly refused does.
TEST_P(EdicionRenglon, CadaTipoTomaSusArticulos) {
  auto m = motor();
  // Services only service items; elements only internal-use articles; sale
  // lines and supplies the other articles; composite, hidden and inactive
  // items never.
  const struct {
    qint32 tipo;
    QStringList toma;
  } casos[] = {
      {typeLineaServicio::kServicios, {"SRVLIMP"}},
      {typeLineaServicio::kElementosOcupar, {"INT1"}},
      {typeLineaServicio::kSuministrosVenta, {"ART1", "ART2", "SERIAL"}},
      {typeLineaServicio::kInsumos, {"ART1", "ART2", "SERIAL"}},
  };
  // SRVMASC and SRVCAMBIO are also in the database but are not offered here, which is why services
  // expect SRVLIMP alone.
  const QStringList todos{"SRVLIMP", "SRVOFF", "ART1", "ART2", "INT1", "COMBO", "OCULTO", "SERIAL", "INACT"};
  for (const auto& c : casos) {
    QStringList tomados;
    for (const QString& codigo : todos) {
      EdicionRenglonServicio::FilaItem f;
      const auto l = m->LeerItem(c.tipo, codigo, f);
      // A database error must stop the test; otherwise it would pass for an item correctly
      // refused.
      ASSERT_NE(l, EdicionRenglonServicio::Lectura::Error) << c.tipo;
      // Keeps the code read from the row, not the one asked for, so the row's content is checked
      // too.
      if (l == EdicionRenglonServicio::Lectura::Encontrado) tomados << f.idItem;
    }
    tomados.sort();
    EXPECT_EQ(tomados, c.toma) << "tipo " << c.tipo;
  }
  // A code is never SQL.
  EdicionRenglonServicio::FilaItem f;
  // Pasted into a statement, this text would close the quote and make the condition true for any
  // row. Compared as one value, it matches no code.
  EXPECT_EQ(m->LeerItem(typeLineaServicio::kSuministrosVenta, QStringLiteral("ART1' OR '1'='1"), f),
            EdicionRenglonServicio::Lectura::NoEncontrado);
}

// Runs each search in its two forms, the one with bound values and the one written out as text,
// and requires the same items from both.
TEST_P(EdicionRenglon, BusquedaPorTipoYTexto) {
  auto m = motor();
  const struct {
    qint32 tipo;
    const char* texto;
    QStringList filas;
  } casos[] = {
      {typeLineaServicio::kServicios, "", {"SRVCAMBIO", "SRVLIMP", "SRVMASC"}},
      {typeLineaServicio::kServicios, "limpieza", {"SRVLIMP"}},
      {typeLineaServicio::kServicios, "ARTICULO", {}},
      {typeLineaServicio::kElementosOcupar, "", {"INT1"}},
      {typeLineaServicio::kSuministrosVenta, "ARTICULO", {"ART1", "ART2"}},
      {typeLineaServicio::kSuministrosVenta, "DOS", {"ART2"}},
      {typeLineaServicio::kInsumos, "", {"ART1", "ART2", "DEF", "SERIAL", "TORNILLO", "PULIDO", "VIDRIO", "MARCO",
                                         "SILLA", "CABLE", "GRASA", "PANTALLA", "REPARA"}},
      // Wildcards and quotes typed are searched as they are.
      {typeLineaServicio::kSuministrosVenta, "%", {}},
      {typeLineaServicio::kSuministrosVenta, "_RT", {}},
      {typeLineaServicio::kSuministrosVenta, "UNO' OR 'A'='A", {}},
  };
  for (const auto& c : casos) {
    const QString texto = QString::fromUtf8(c.texto);
    QStringList esperado = c.filas;
    // Items the fixture's database ships with.
    if (c.tipo == typeLineaServicio::kInsumos) {
      // Supplies are expected from the table itself because the base database brings articles of
      // its own. The condition does not look at the typed text, so it only suits a row whose text
      // is empty.
      esperado = codigos(QStringLiteral("SELECT idItem FROM Items WHERE TipoItem = 0 AND UsoInterno = 0 AND "
                                        "Activo = 1 AND Oculto = 0"),
                         {});
    }
    esperado.sort();
    const auto q = m->ConsultaBusquedaItems(c.tipo, texto);
    EXPECT_EQ(codigos(q.sql, q.valores), esperado) << c.tipo << " " << c.texto;
    EXPECT_EQ(codigos(m->TextoBusquedaItems(c.tipo, texto), {}), esperado) << c.tipo << " " << c.texto;
    // The typed text must travel in the values and never in the statement. That covers the row
    // with %, so the statement cannot hold a LIKE wildcard of its own. Every string contains the
    // empty text, so a control character that the SQL would not hold stands in for it.
    EXPECT_FALSE(q.sql.contains(texto.isEmpty() ? QStringLiteral("\x01") : texto));
  }
}

// Each row starts from a price of 50 with a discount of 5. A discount of 80 is accepted but cut to
// 50, a new price of 70 drops the discount to 0, and a negative value is refused with both amounts
// left as they were.
TEST_P(EdicionRenglon, PrecioYDescuentoTecleados) {
  const struct {
    const char* caso;
    bool esPrecio;
    const char* valor;
    bool acepta;
    const char* precio;
    const char* descuento;
  } casos[] = {
      {"descuento menor", false, "10", true, "50", "10"},
      {"descuento igual", false, "50", true, "50", "50"},
      {"descuento sobre el precio", false, "80", true, "50", "50"},
      {"descuento negativo", false, "-1", false, "50", "5"},
      {"precio nuevo", true, "70", true, "70", "0"},
      {"precio cero", true, "0", true, "0", "0"},
      {"precio negativo", true, "-3", false, "50", "5"},
  };
  for (const auto& c : casos) {
    typeLineaServicio l;
    l.PrecioUnitario = Monto(50);
    l.DescuentoUnitario = Monto(5);
    const Monto v = m(c.valor);
    // Price and discount have separate setters; esPrecio chooses which one the row exercises.
    const bool ok = c.esPrecio ? EdicionRenglonServicio::EstablecerPrecio(l, v)
                               : EdicionRenglonServicio::EstablecerDescuento(l, v);
    EXPECT_EQ(ok, c.acepta) << c.caso;
    EXPECT_EQ(l.PrecioUnitario, m(c.precio)) << c.caso;
    EXPECT_EQ(l.DescuentoUnitario, m(c.descuento)) << c.caso;
  }
}

// Quantities are read with the decimal comma of the locale. Empty, zero or unreadable text gives 1
// and raises corregida, which lets the caller know that the quantity is not what was typed.
TEST_P(EdicionRenglon, CantidadTecleada) {
  const QLocale ve(QLocale::Spanish, QLocale::Venezuela);
  const struct {
    const char* texto;
    const char* cantidad;
    bool corregida;
  } casos[] = {{"2,5", "2.5", false}, {"3", "3", false}, {"0,25", "0.25", false}, {"", "1", true},
               {"0", "1", true},      {"0,0", "1", true}, {"abc", "1", true}};
  for (const auto& c : casos) {
    bool corregida = false;
    EXPECT_EQ(EdicionRenglonServicio::LeerCantidad(QString::fromUtf8(c.texto), ve, corregida), m(c.cantidad))
        << c.texto;
    EXPECT_EQ(corregida, c.corregida) << c.texto;
  }
  // The way back to text uses the same comma, so what is shown can be read again.
  EXPECT_EQ(EdicionRenglonServicio::TextoCantidad(m("2.5"), ve), QStringLiteral("2,5"));
}

// The discount comes off each unit before tax. In the first row (100 - 10) x 2.5 = 225, 16 % of
// that is 36 and the total is 261; the exempt row has the same net and no tax. A discount equal to
// the price leaves all three at zero.
TEST_P(EdicionRenglon, TotalesExentoYGravado) {
  auto mo = motor();
  const struct {
    bool exento;
    const char* precio;
    const char* descuento;
    const char* cant;
    const char* neto;
    const char* impuesto;
    const char* importe;
  } casos[] = {
      {false, "100", "10", "2.5", "225", "36", "261"},
      {true, "100", "10", "2.5", "225", "0", "225"},
      {false, "12.5", "0", "1", "12.5", "2", "14.5"},
      {false, "10", "10", "3", "0", "0", "0"},
  };
  for (const auto& c : casos) {
    typeLineaServicio l;
    l.Exento = c.exento;
    l.PrecioUnitario = m(c.precio);
    l.DescuentoUnitario = m(c.descuento);
    l.Cant = m(c.cant);
    const auto t = mo->CalcularTotales(l);
    EXPECT_EQ(t.Neto, m(c.neto)) << c.precio << (c.exento ? " exento" : "");
    EXPECT_EQ(t.Impuesto, m(c.impuesto)) << c.precio << (c.exento ? " exento" : "");
    EXPECT_EQ(t.Importe, m(c.importe)) << c.precio << (c.exento ? " exento" : "");
    // The single-amount method must agree with the full totals, so a change to one calculation
    // cannot drift from the other.
    EXPECT_EQ(mo->MontoConImpuesto(l), m(c.importe));
  }
}

// First checks which articles may take part in an exchange, then how an exchange is written into a
// line, cleared or refused.
TEST_P(EdicionRenglon, ArticulosDeUnCambio) {
  auto mo = motor();
  // Only plain visible active articles without serials.
  const struct {
    // INT1 is accepted: internal use does not bar an article from an exchange, although sale lines
    // refuse it.
    const char* codigo;
    bool vale;
  } casos[] = {{"ART1", true},    {"SRVLIMP", false}, {"COMBO", false}, {"SERIAL", false},
               {"INACT", false},  {"OCULTO", false},  {"INT1", true},   {"NOEXISTE", false}};
  for (const auto& c : casos) {
    EdicionRenglonServicio::FilaItem f;
    EXPECT_EQ(mo->VerificarArticuloCambio(QString::fromLatin1(c.codigo), f) ==
                  EdicionRenglonServicio::Lectura::Encontrado,
              c.vale)
        << c.codigo;
  }
  typeLineaServicio l;
  l.idDeposito = QStringLiteral("DEF");
  // Leaves an old exchange in the line, so the first call has something to clear.
  l.CambioItems.CambioItemEntra = QStringLiteral("VIEJO");
  using F = EdicionRenglonServicio::FalloCambio;
  // A line that is no exchange keeps none.
  EXPECT_EQ(mo->CompletarCambio(l, false, QStringLiteral("ART1"), QStringLiteral("ART2")), F::Ninguno);
  EXPECT_FALSE(l.CambioItems.EsCambio());
  // Even with the exchange asked for, a line that is not a service gets none, and this is not
  // reported as a failure.
  l.Tipo = typeLineaServicio::kSuministrosVenta;
  EXPECT_EQ(mo->CompletarCambio(l, true, QStringLiteral("ART1"), QStringLiteral("ART2")), F::Ninguno);
  EXPECT_FALSE(l.CambioItems.EsCambio());
  l.Tipo = typeLineaServicio::kServicios;
  EXPECT_EQ(mo->CompletarCambio(l, true, QString(), QStringLiteral("ART2")), F::EntraVacio);
  // A code of blanks counts as empty.
  EXPECT_EQ(mo->CompletarCambio(l, true, QStringLiteral("ART1"), QStringLiteral(" ")), F::SaleVacio);
  // The codes are compared without regard to case, so art1 is the same article as ART1.
  EXPECT_EQ(mo->CompletarCambio(l, true, QStringLiteral("ART1"), QStringLiteral("art1")), F::Iguales);
  // None of the three refusals may leave a half-written exchange behind.
  EXPECT_FALSE(l.CambioItems.EsCambio());
  ASSERT_EQ(mo->CompletarCambio(l, true, QStringLiteral("ART1"), QStringLiteral("ART2")), F::Ninguno);
  // Filled by position: the article that enters with its two values, then the one that leaves with
  // its two. The warehouse in them comes from the line, set to DEF above.
  const typeCambioItemsServicio esperado{QStringLiteral("ART1"), QStringLiteral("DEF"), QStringLiteral("DEF"),
                                         QStringLiteral("ART2"), QStringLiteral("DEF"), QStringLiteral("DEF")};
  EXPECT_EQ(l.CambioItems, esperado);
}

// Loads an item for each kind of line and checks where price, discount, quantity and list come
// from. Only the sale line without a quantity from the mode ends in SinCantidad; services,
// elements and supplies take 1 without it.
TEST_P(EdicionRenglon, ItemCargadoConPrecioYCantidad) {
  precios_->precios[QStringLiteral("SRVLIMP")] = {m("120"), m("20"), false, false, 0};
  precios_->precios[QStringLiteral("ART1")] = {m("40"), m("0.1"), true, false, 0};
  // The discount of 45 is above the price of 30 on purpose: the load must cut it to 30.
  precios_->precios[QStringLiteral("ART2")] = {m("30"), m("45"), false, true, 0};
  using R = EdicionRenglonServicio::Resultado;
  struct Caso {
    // Rows that do not end in Cargado leave their amounts blank, as the loop stops before reading
    // them.
    const char* caso;
    qint32 tipo;
    const char* codigo;
    bool predeterminar;
    std::optional<Monto> modo;
    R resultado;
    const char* precio;
    const char* descuento;
    const char* cant;
    const char* lista;
  };
  const Caso casos[] = {
      {"servicio de la lista", 0, "SRVLIMP", false, {}, R::Cargado, "120", "20", "1", "LISTA1"},
      // 10 % off the price with tax is 4 off the price before it.
      {"descuento porcentual", 2, "ART1", false, m("2.5"), R::Cargado, "40", "4", "2.5", "LISTA1"},
      {"descuento sobre el precio", 2, "ART2", false, m("1"), R::Cargado, "30", "30", "1", "LISTA1"},
      {"sin cantidad del modo", 2, "ART1", false, {}, R::SinCantidad, "", "", "", ""},
      {"precio fijo", 0, "SRVLIMP", true, {}, R::Cargado, "75", "0", "1", "DEF"},
      {"elemento sin precio", 1, "INT1", false, {}, R::Cargado, "0", "0", "1", "DEF"},
      {"insumo sin precio", 3, "ART2", false, {}, R::Cargado, "0", "0", "1", "DEF"},
      {"servicio inactivo", 0, "SRVOFF", false, {}, R::NoEncontrado, "", "", "", ""},
      {"servicio en otra linea", 2, "SRVLIMP", false, {}, R::NoEncontrado, "", "", "", ""},
  };
  for (const Caso& c : casos) {
    auto mo = motor();
    cantidadModo_ = c.modo;
    typeLineaServicio l;
    l.Tipo = c.tipo;
    EdicionRenglonServicio::PeticionCarga p;
    p.Tipo = c.tipo;
    p.Codigo = QString::fromLatin1(c.codigo);
    p.PredeterminarPrecio = c.predeterminar;
    // Given in every row but used only where predeterminar is set; the others must ignore it and
    // keep their own price.
    p.PrecioPredeterminado = Monto(75);
    const auto carga = mo->CargarItem(p, l);
    EXPECT_EQ(carga.resultado, c.resultado) << c.caso;
    if (c.resultado != R::Cargado) continue;
    EXPECT_EQ(l.idItem, p.Codigo) << c.caso;
    EXPECT_EQ(l.PrecioUnitario, m(c.precio)) << c.caso;
    EXPECT_EQ(l.DescuentoUnitario, m(c.descuento)) << c.caso;
    EXPECT_EQ(l.Cant, m(c.cant)) << c.caso;
    EXPECT_EQ(l.idLista, QString::fromLatin1(c.lista)) << c.caso;
    EXPECT_EQ(carga.unidad, QStringLiteral("DEF")) << c.caso;
  }
  // Kinds 1 and 3 and a fixed price never ask the price engine.
  EXPECT_FALSE(precios_->consultados.join(u',').contains(QStringLiteral("INT1")));
  auto mo = motor();
  typeLineaServicio l;
  EdicionRenglonServicio::PeticionCarga p;
  p.Codigo = QStringLiteral("REPARA");
  l.Tipo = p.Tipo = typeLineaServicio::kSuministrosVenta;
  // The last row left the quantity mode empty, yet the answer is SinPrecio and not SinCantidad: a
  // missing price is reported before the quantity matters.
  EXPECT_EQ(mo->CargarItem(p, l).resultado, R::SinPrecio);
  // After a price is found its list is preferred by the next look-up.
  cantidadModo_ = Monto(1);
  p.Codigo = QStringLiteral("ART1");
  // Forgets the look-ups made so far, so the list checked below holds just the next two.
  precios_->preferidas.clear();
  ASSERT_EQ(mo->CargarItem(p, l).resultado, R::Cargado);
  ASSERT_EQ(mo->CargarItem(p, l).resultado, R::Cargado);
  // Both loads share one editor and one line. The first still asks with no preferred list, so the
  // failed look-up of REPARA left none; the second asks for LISTA1.
  EXPECT_EQ(precios_->preferidas, (QStringList{QString(), QStringLiteral("LISTA1")}));
}

// A line priced by the sale is taxed as the sale line is (a price exempt
// of tax, another class); left to itself it takes its item's class.
TEST_P(EdicionRenglon, PrecioDeLaVentaTomaSuImpuesto) {
  // Gives the item a class of its own, so a 1 in the line can only have come from the item.
  sql("UPDATE Items SET Exento = 0, ClaseI = 1 WHERE idItem = 'SRVLIMP'");
  const struct {
    const char* caso;
    bool fijar, exento;
    qint32 clase;
    bool exentoLinea;
    qint32 claseLinea;
  } casos[] = {
      {"impuesto del articulo", false, false, 0, false, 1},
      {"precio exento de la venta", true, true, 0, true, 0},
      {"otra clase de la venta", true, false, 2, false, 2},
  };
  for (const auto& c : casos) {
    auto mo = motor();
    typeLineaServicio l;
    l.Tipo = typeLineaServicio::kServicios;
    EdicionRenglonServicio::PeticionCarga p;
    p.Tipo = l.Tipo;
    p.Codigo = QStringLiteral("SRVLIMP");
    p.PredeterminarPrecio = true;
    p.PrecioPredeterminado = Monto(75);
    // While this is false the fixed exemption and class are ignored: the first row passes class 0
    // and still ends with the item's 1.
    p.FijarImpuesto = c.fijar;
    p.ExentoFijado = c.exento;
    p.ClaseIFijada = c.clase;
    ASSERT_EQ(mo->CargarItem(p, l).resultado, EdicionRenglonServicio::Resultado::Cargado) << c.caso;
    EXPECT_EQ(l.Exento, c.exentoLinea) << c.caso;
    EXPECT_EQ(l.ClaseI, c.claseLinea) << c.caso;
    EXPECT_EQ(l.PrecioUnitario, Monto(75)) << c.caso;
  }
}

// Reloading an existing line must bring back its own amounts and not today's prices.
TEST_P(EdicionRenglon, LineaDesdeRenglonConservaSusMontos) {
  auto mo = motor();
  typeLineaServicio l;
  l.Tipo = typeLineaServicio::kServicios;
  EdicionRenglonServicio::PeticionCarga p;
  p.Codigo = QStringLiteral("SRVLIMP");
  p.DesdeRenglon = true;
  p.idLista = QStringLiteral("L2");
  p.Cant = m("2.5");
  p.UsarPrecio = true;
  p.Precio = Monto(90);
  // Set on the line and not in the request, so the load has to leave it alone; a new price typed
  // by the user would reset it to zero.
  l.DescuentoUnitario = Monto(7);
  ASSERT_EQ(mo->CargarItem(p, l).resultado, EdicionRenglonServicio::Resultado::Cargado);
  // A loaded line's quantity keeps its decimals.
  EXPECT_EQ(l.Cant, m("2.5"));
  EXPECT_EQ(l.PrecioUnitario, Monto(90));
  EXPECT_EQ(l.DescuentoUnitario, Monto(7));
  EXPECT_EQ(l.idLista, QStringLiteral("L2"));
  // The list, price and discount above were therefore kept without asking for a price.
  EXPECT_TRUE(precios_->consultados.isEmpty());
}

// Saves the window's fields over a copy of the same base line twice, first as a normal edit and
// then in installation mode, and finishes with the rules for details and masks.
TEST_P(EdicionRenglon, CamposDeLaVentanaEnLaLinea) {
  typeLineaServicio base = reparacion();
  // Needed for the exempt amount checked below, which is filled in by the save.
  base.Exento = true;
  EdicionRenglonServicio::CamposVentana c;
  c.Descripcion = QStringLiteral("REPARACION DE EQUIPO");
  c.Detalles = QStringLiteral("SIN CARGADOR");
  c.Deposito = QStringLiteral("DEP2");
  c.ConPaciente = true;
  c.Paciente = QStringLiteral("LUIS");
  c.Servidores = {QStringLiteral("TEC1"), QStringLiteral("TEC9")};
  c.Roles = {QStringLiteral("JEFE"), QStringLiteral("AYUDANTE")};

  typeLineaServicio l = base;
  EdicionRenglonServicio::GuardarRenglon(l, c);
  EXPECT_EQ(l.idPaciente, QStringLiteral("LUIS"));
  EXPECT_TRUE(l.TieneDescripcionAlterna);
  EXPECT_EQ(l.DescripcionAlterna, QStringLiteral("SIN CARGADOR"));
  EXPECT_EQ(l.idDeposito, QStringLiteral("DEP2"));
  // The warehouse chosen in the window also goes to both sides of the exchange, so the three must
  // be changed together.
  EXPECT_EQ(l.CambioItems.CambioDepositoEntra, QStringLiteral("DEP2"));
  EXPECT_EQ(l.CambioItems.CambioDepositoSale, QStringLiteral("DEP2"));
  // The servers listed are the line's, whatever it held before.
  EXPECT_EQ(l.Servidores, c.Servidores);
  EXPECT_EQ(l.Roles, c.Roles);
  EXPECT_EQ(l.NumeroInsumos(), 2);
  // The auxiliary field was left empty in the window, and an empty one does not erase what the
  // line had.
  EXPECT_EQ(l.Aux01String, base.Aux01String);
  EXPECT_EQ(l.MontoExento, Monto(900));
  // The line keeps its identifier, so saving still refers to the same order detail.
  EXPECT_EQ(l.idOrdenServicioDetalle, base.idOrdenServicioDetalle);

  c.Detalles.clear();
  c.Auxiliar = QStringLiteral("AUX NUEVO");
  c.ModoInstalacion = true;
  // Starts again from the base line; otherwise the values of the first save would hide what this
  // one does.
  l = base;
  EdicionRenglonServicio::GuardarRenglon(l, c);
  // Installation mode does not take the window's DEP2, and it drops the two supplies the base line
  // carried.
  EXPECT_EQ(l.idDeposito, QStringLiteral("DEF"));
  EXPECT_EQ(l.NumeroInsumos(), 0);
  // Empty details leave the earlier alternative description in place.
  EXPECT_EQ(l.DescripcionAlterna, base.DescripcionAlterna);
  EXPECT_EQ(l.Aux01String, QStringLiteral("AUX NUEVO"));

  // Details of an item with a mask stay as typed; others are upper-cased.
  EXPECT_EQ(EdicionRenglonServicio::NormalizarDetalles(QStringLiteral(" cambio de pila "), QString()),
            QStringLiteral("CAMBIO DE PILA"));
  // With a mask even the outer blanks stay, since the text follows a layout that trimming would
  // disturb.
  EXPECT_EQ(EdicionRenglonServicio::NormalizarDetalles(QStringLiteral(" Marca: x "), QStringLiteral("M1")),
            QStringLiteral(" Marca: x "));
  // A mask applies when the second value is 1; with 2, or without a mask, the details are plain
  // text.
  EXPECT_TRUE(EdicionRenglonServicio::UsaMascaraServicio(QStringLiteral("M1"), Monto(1)));
  EXPECT_FALSE(EdicionRenglonServicio::UsaMascaraServicio(QStringLiteral("M1"), Monto(2)));
  EXPECT_FALSE(EdicionRenglonServicio::UsaMascaraServicio(QString(), Monto(1)));
}

}  // namespace

// TEST_P only defines the tests; this line creates the runs, one set for each database engine.
VELMORA_EN_CADA_MOTOR(EdicionRenglon);
