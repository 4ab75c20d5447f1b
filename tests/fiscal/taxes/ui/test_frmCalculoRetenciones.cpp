// The income-tax withholding calculator as a user works it, on each
// engine: the figures of a concept for each kind and domicile of payee,
// the amount prompt, the filters and the search, the refusals of Aceptar,
// a tax unit that cannot be read or is typed, and what cancelling or
// closing the window hands back.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "../PruebaRetencionesISLR.h"
#include "MensajesGuionados.h"
#include "taxes/clsRenglonRetencionesISLR.h"
#include "taxes/ui/CalculadoraRetencionISLRQt.h"
#include "taxes/ui/ListaRetencionesISLR.h"
#include "taxes/ui/frmCalculoRetenciones.h"

namespace {

// The parsed optional is dereferenced at once, so pass only literals that parse. The invariant
// reader wants a dot for decimals, which keeps the figures below independent of the machine's
// locale.
Monto M(const char* t) { return *Monto::leerInvariante(QString::fromLatin1(t)); }
TasaImpuesto T(const char* t) { return *TasaImpuesto::leerInvariante(QString::fromLatin1(t)); }

// The country code decides which concepts the window lists and whether the tax unit takes part:
// H001 is chosen under VE, C010 under CO.
const clsRetencionISLR::Compania kVenezolana{QStringLiteral("ACME"), QStringLiteral("VE")};
const clsRetencionISLR::Compania kColombiana{QStringLiteral("COLO"), QStringLiteral("CO")};

class CalculoRetencionesUI : public PruebaRetencionesISLR {
 protected:
  // The window is only built here. Iniciar, which gives it the payment, and show are left to the
  // test, because some tests check what construction alone has already loaded. The window holds a
  // pointer to db_, so it has to be gone before the fixture is.
  std::unique_ptr<frmCalculoRetenciones> abrir(const clsRetencionISLR::Compania& c = kVenezolana) {
    auto f = std::make_unique<frmCalculoRetenciones>(&db_, c);
    return f;
  }
  // Making the row current is what fills in the figures; the tests read them straight after, with
  // no click. A filter change reloads the list, so a concept has to be chosen again afterwards.
  // Returns false when the code is not listed, which callers turn into a failed assertion.
  static bool elegir(frmCalculoRetenciones& f, const char* codigo) {
    for (int i = 0; i < f.lv()->topLevelItemCount(); ++i)
      if (f.lv()->topLevelItem(i)->text(0) == QLatin1String(codigo)) {
        f.lv()->setCurrentItem(f.lv()->topLevelItem(i));
        return true;
      }
    return false;
  }
  // Keeps the order shown on screen, so comparing the result checks the sorting as well as the
  // contents.
  static QStringList codigos(const frmCalculoRetenciones& f) {
    QStringList r;
    for (int i = 0; i < f.lv()->topLevelItemCount(); ++i) r << f.lv()->topLevelItem(i)->text(0);
    return r;
  }
  MensajesGuionados mensajes;
};

// Persona 0 is a natural payee and 1 a juridical one; residencia 0 is resident and 1 non-resident.
// For the natural resident, 1 % of 10000 is 100, less the subtrahend 63.3334 gives 36.6666. The
// minimum, 6333.34, is the payment whose 1 % equals that subtrahend, so 5000 (1 % is 50) withholds
// nothing. The non-resident pays 34 % on 90 % of the amount: 1000 becomes 900, and 900 x 0.34 =
// 306.
TEST_P(CalculoRetencionesUI, LasFigurasDeCadaPersonaYDomicilio) {
  struct Caso {
    const char* nombre;
    const char* monto;
    qint32 persona, residencia;
    const char* base;
    const char* sustraendo;
    const char* minimo;
    const char* retencion;
    const char* etiqueta;
  };
  const Caso casos[] = {
      {"juridica", "1000", 1, 0, "1000", "0", "0", "30", "3,00%"},
      {"natural bajo el minimo", "5000", 0, 0, "5000", "63.3334", "6333.34", "0", "(No aplica)"},
      {"natural sobre el minimo", "10000", 0, 0, "10000", "63.3334", "6333.34", "36.6666", "1,00% - Sustr."},
      {"no residente, base del 90 %", "1000", 0, 1, "900", "0", "0", "306", "34,00%"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto f = abrir();
    // The last argument is whether to ask for the amount; with false the base comes straight from
    // the payment given.
    f->Iniciar(M(c.monto), c.persona, c.residencia, false);
    ASSERT_TRUE(f->IniciarOK);
    ASSERT_TRUE(elegir(*f, "H001"));
    EXPECT_EQ(f->Base(), M(c.base));
    EXPECT_EQ(f->Sustraendo(), M(c.sustraendo));
    EXPECT_EQ(f->MontoMinimo(), M(c.minimo));
    EXPECT_EQ(f->Retencion(), M(c.retencion));
    // Below the minimum the plain sum would be 50 - 63.3334, yet the result is reported as zero
    // and not as a negative withholding.
    EXPECT_FALSE(f->RetencionNegativa());
    EXPECT_EQ(f->lblPorcentaje(2)->text(), QString::fromUtf8(c.etiqueta));
    EXPECT_EQ(f->Concepto(), QStringLiteral("Honorarios profesionales"));
    EXPECT_EQ(f->txtConcepto()->text(), QStringLiteral("Honorarios profesionales"));
    EXPECT_EQ(f->CodigoRetencion(), QStringLiteral("H001"));
    // The balance is the payment less what is withheld.
    EXPECT_EQ(f->Impuesto(), Monto());
  }
}

// The same payment of 5000 is refused for a natural payee, being under the minimum of 6333.34, and
// accepted for a juridical one, who has no minimum: 5000 x 0.03 = 150.
TEST_P(CalculoRetencionesUI, AceptarSoloSiLaRetencionAplica) {
  auto f = abrir();
  f->Iniciar(M("5000"), 0, 0, false);
  ASSERT_TRUE(elegir(*f, "H001"));
  f->show();
  QTest::mouseClick(f->bAceptar(), Qt::LeftButton);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.startsWith(QStringLiteral("Esta retención no aplica porque el pago ")))
      << mensajes.ultima().texto.toStdString();
  // A refusal leaves the window open so that the user can change the payee or the concept.
  EXPECT_TRUE(f->isVisible());
  // Another kind of payee: the withholding applies and the window hides
  // with its choice.
  f->lFiltro(0)->setCurrentRow(1);
  ASSERT_TRUE(elegir(*f, "H001"));
  QTest::mouseClick(f->bAceptar(), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(f->Seleccionado());
  EXPECT_EQ(f->Valores().Retencion, M("150"));
  EXPECT_EQ(f->Valores().Porcentaje, T("0.03"));
  EXPECT_EQ(f->Valores().CodigoParaXML, 3);
  // Still the one message of the refusal: the accepted choice adds none.
  EXPECT_EQ(mensajes.preguntas().size(), 1u);
}

// Zero is excluded and the proposed amount included: with 1000 proposed, 1000 and 400 pass, while
// 0, -5 and 1000.01 are refused with a warning. Cancelling the prompt also leaves IniciarOK false,
// but silently.
TEST_P(CalculoRetencionesUI, ElMontoPedidoDebeEstarEntreCeroYElPropuesto) {
  struct Caso {
    const char* respuesta;  // nullptr: cancelled
    bool ok;
    bool aviso;
  };
  const Caso casos[] = {{"1000", true, false}, {"400", true, false}, {"0", false, true},
                        {"-5", false, true},   {"1000.01", false, true}, {nullptr, false, false}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.respuesta ? c.respuesta : "cancelado");
    // The scripted messages belong to the fixture and outlive each window, so they are emptied
    // here; otherwise a warning from an earlier case would count for this one.
    mensajes.limpiar();
    auto f = abrir();
    QString pregunta;
    // The prompt has to be replaced before Iniciar, which calls it. An empty optional stands for
    // the user cancelling.
    f->EstablecerPedirMonto([&](const QString& p, const Monto& inicial) -> std::optional<Monto> {
      pregunta = p;
      EXPECT_EQ(inicial, M("1000"));
      if (!c.respuesta) return std::nullopt;
      return M(c.respuesta);
    });
    f->Iniciar(M("1000"), 1, 0, true);
    EXPECT_EQ(pregunta, QStringLiteral("Favor establezca el monto sujeto a retención"));
    EXPECT_EQ(f->IniciarOK, c.ok);
    EXPECT_EQ(!mensajes.preguntas().empty(), c.aviso);
    if (c.aviso) EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Monto inválido"));
    if (c.ok) {
      ASSERT_TRUE(elegir(*f, "H001"));
      // The answer replaces the payment as the base: 400 typed over a proposed 1000 gives a base
      // of 400.
      EXPECT_EQ(f->Base(), M(c.respuesta));
    }
  }
}

TEST_P(CalculoRetencionesUI, LosFiltrosYLaBusquedaRecarganLaLista) {
  // This description holds a real percent sign, so the search for "50%" further down has a row to
  // find. The detail row is for a juridical resident only, which is why P50 drops out under the
  // other filters.
  sql("INSERT INTO TablaRetenciones (idRetencion, idPais, Descripcion, Activo) VALUES ('P50', 'VE', 'Premios 50% "
      "off', 1)");
  sql("INSERT INTO TablaRetencionesDetalle (idRetencion, PersoneriaBeneficiario, DomicilioBeneficiario, "
      "BaseRetencion, PorcentajeRetencion, CodigoParaXML, TipoXML) VALUES ('P50', 1, 0, 1, 0.05, 9, 1)");
  auto f = abrir();
  f->Iniciar(M("1000"), 1, 0, false);
  f->show();
  // Active concepts of the company's country for a juridical resident,
  // by declaration code.
  EXPECT_EQ(codigos(*f), (QStringList{QStringLiteral("F100"), QStringLiteral("H001"), QStringLiteral("P50")}));
  // Filter 0 is the kind of payee and filter 1 the domicile; the row number is the same value that
  // Persona and Domicilio return. Changing the row reloads the list without pressing the search
  // button.
  f->lFiltro(0)->setCurrentRow(0);
  EXPECT_EQ(f->Persona(), 0);
  EXPECT_EQ(codigos(*f), QStringList{QStringLiteral("H001")});
  f->lFiltro(1)->setCurrentRow(1);
  EXPECT_EQ(f->Domicilio(), 1);
  EXPECT_EQ(codigos(*f), QStringList{QStringLiteral("H001")});
  f->lFiltro(0)->setCurrentRow(1);
  // No concept has a detail row for a juridical non-resident, so the list comes back empty instead
  // of keeping the previous rows.
  EXPECT_TRUE(codigos(*f).isEmpty());
  f->lFiltro(1)->setCurrentRow(0);
  // The search text is taken literally: "50%" is not a pattern.
  f->txtBuscar()->setText(QStringLiteral("50%"));
  QTest::mouseClick(f->bBuscar(), Qt::LeftButton);
  EXPECT_EQ(codigos(*f), QStringList{QStringLiteral("P50")});
  // Lower case has to find "Honorarios profesionales" on each engine, and the new text replaces
  // the previous search instead of narrowing it.
  f->txtBuscar()->setText(QStringLiteral("honorarios"));
  QTest::mouseClick(f->bBuscar(), Qt::LeftButton);
  EXPECT_EQ(codigos(*f), QStringList{QStringLiteral("H001")});
}

// The amount's caption has no place on the window, yet goes with it.
TEST_P(CalculoRetencionesUI, LaEtiquetaDelMontoEsDeLaVentanaYNoSeVe) {
  auto f = abrir();
  f->show();
  // QPointer turns null when its object is destroyed, which is how the last check tells that the
  // label went with the window. Finding it through findChild already shows that it hangs from the
  // window.
  const QPointer<QLabel> monto = f->findChild<QLabel*>(QStringLiteral("lblFiltro2"));
  ASSERT_TRUE(monto);
  EXPECT_FALSE(monto->isVisible());
  f.reset();
  EXPECT_TRUE(monto.isNull());
}

TEST_P(CalculoRetencionesUI, CancelarOCerrarNoDevuelvenNingunConcepto) {
  for (const bool cerrar : {false, true}) {
    SCOPED_TRACE(cerrar ? "barra de titulo" : "Cancelar");
    auto f = abrir();
    f->Iniciar(M("1000"), 1, 0, false);
    f->show();
    ASSERT_TRUE(elegir(*f, "H001"));
    // Choosing a row is enough to count as selected, before Aceptar. Leaving the window therefore
    // has to clear the choice actively, or the caller would receive a concept the user gave up.
    ASSERT_TRUE(f->Seleccionado());
    if (cerrar)
      f->close();
    else
      QTest::mouseClick(f->bCancelar(), Qt::LeftButton);
    EXPECT_FALSE(f->isVisible());
    EXPECT_FALSE(f->Seleccionado());
    EXPECT_TRUE(f->Concepto().isEmpty());
    EXPECT_EQ(f->Retencion(), Monto());
  }
}

TEST_P(CalculoRetencionesUI, OtroPaisNoTieneUnidadTributariaNiSustraendo) {
  auto f = abrir(kColombiana);
  f->Iniciar(M("1000"), 0, 0, false);
  // Qt reports a child as not visible while its window is hidden, so the window must be shown
  // first for the two checks below to mean anything.
  f->show();
  EXPECT_FALSE(f->txtUnidadTributaria()->isVisible());
  EXPECT_FALSE(f->lblDescripcionUT()->isVisible());
  ASSERT_TRUE(elegir(*f, "C010"));
  EXPECT_EQ(f->Sustraendo(), Monto());
  // The whole 40 is withheld with nothing subtracted, although the payee is a natural resident,
  // the case that has a subtrahend in Venezuela.
  EXPECT_EQ(f->Retencion(), M("40"));
  QTest::mouseClick(f->bAceptar(), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(CalculoRetencionesUI, UnaUnidadTributariaIlegibleNoSeInventa) {
  // Deleted before the window is built, since the tax unit is read during construction; the checks
  // below pass before Iniciar is called.
  sql("DELETE FROM TablaValoresLey");
  auto f = abrir();
  EXPECT_EQ(f->lblDescripcionUT()->text(), QStringLiteral("(No se pudo recuperar U.T. actual)"));
  // An empty optional and not zero: a unit of zero would make the subtrahend zero, and the full
  // 100 would be withheld from 10000.
  EXPECT_EQ(f->UnidadTributaria(), std::nullopt);
  f->Iniciar(M("10000"), 0, 0, false);
  f->show();
  ASSERT_TRUE(elegir(*f, "H001"));
  // The natural, resident payee's withholding depends on it: refused.
  QTest::mouseClick(f->bAceptar(), Qt::LeftButton);
  ASSERT_EQ(mensajes.preguntas().size(), 1u);
  EXPECT_TRUE(mensajes.ultima().texto.contains(QStringLiteral("unidad tributaria")));
  EXPECT_TRUE(f->isVisible());
  // A juridical payee's does not.
  f->lFiltro(0)->setCurrentRow(1);
  ASSERT_TRUE(elegir(*f, "H001"));
  QTest::mouseClick(f->bAceptar(), Qt::LeftButton);
  EXPECT_FALSE(f->isVisible());
  // The juridical figure is 10000 x 0.03, with no tax unit in it.
  EXPECT_EQ(f->Retencion(), M("300"));
}

TEST_P(CalculoRetencionesUI, TeclearLaUnidadTributariaPideElPermisoDeImpuestos) {
  {
    auto f = abrir();
    EXPECT_EQ(f->lblDescripcionUT()->text().contains(QStringLiteral("Gaceta 6.900")), true);
    EXPECT_EQ(f->UnidadTributaria(), M("76"));
    EXPECT_TRUE(f->txtUnidadTributaria()->isReadOnly());
  }
  // The permission is looked at when the window is built, so it is granted before the second one
  // opens; the first, opened without it, had its box read-only.
  seguridad.concedidos = {frmCalculoRetenciones::kPermisoUnidadTributaria};
  auto f = abrir();
  ASSERT_FALSE(f->txtUnidadTributaria()->isReadOnly());
  f->Iniciar(M("10000"), 0, 0, false);
  f->show();
  ASSERT_TRUE(elegir(*f, "H001"));
  f->txtUnidadTributaria()->setText(QStringLiteral("100"));
  // setText does not emit editingFinished, which Qt sends on Return or on losing focus, so the
  // test sends it to have the typed unit applied.
  emit f->txtUnidadTributaria()->editingFinished();
  // 100 x 0.01 = 1; x 83.3334
  EXPECT_EQ(f->Sustraendo(), M("83.3334"));
  // 1 % of 10000 is 100, less the new subtrahend 83.3334.
  EXPECT_EQ(f->Retencion(), M("16.6666"));
  // A negative or unreadable value is refused and the last one stays.
  for (const char* malo : {"-3", "abc"}) {
    f->txtUnidadTributaria()->setText(QString::fromLatin1(malo));
    emit f->txtUnidadTributaria()->editingFinished();
    EXPECT_EQ(f->UnidadTributaria(), M("100"));
  }
}

}  // namespace

VELMORA_EN_CADA_MOTOR(CalculoRetencionesUI);

namespace {

// A payment's withholdings through the calculator window itself: the
// window opens modally for each one, and what the user accepts in it is
// the withholding added and painted into the payment's list.
class RetencionesPagoConVentana : public CalculoRetencionesUI {
 protected:
  // A skip or fatal failure inside the base SetUp returns only from that function, so it is
  // checked again before db_ is used. The registry gets a plain pointer while the fixture keeps
  // ownership.
  void SetUp() override {
    CalculoRetencionesUI::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    calculadora_ = std::make_unique<CalculadoraRetencionISLRQt>(&db_, kVenezolana);
    PrestarServicio<ICalculadoraRetencionISLR>(calculadora_.get());
  }
  // The service is withdrawn first, while the calculator still exists, so the registry is never
  // left pointing at a destroyed object. GoogleTest also calls this after a skipped SetUp, when
  // nothing was lent.
  void TearDown() override {
    RegistroServicios::Retirar<ICalculadoraRetencionISLR>();
    CalculoRetencionesUI::TearDown();
  }
  // What the user does once the window is up.
  static void alAbrir(std::function<void(frmCalculoRetenciones&)> accion) {
    // The zero timer fires once an event loop runs, which here is the one of the modal window. So
    // alAbrir must be called before AgregarAlPago, which blocks until the window closes, and the
    // action must end by closing it. The action is copied into the lambda because alAbrir has
    // returned by the time it runs.
    QTimer::singleShot(0, [accion] {
      auto* f = qobject_cast<frmCalculoRetenciones*>(QApplication::activeModalWidget());
      ASSERT_NE(f, nullptr) << "the calculator is not up";
      accion(*f);
    });
  }
  std::unique_ptr<CalculadoraRetencionISLRQt> calculadora_;
};

// A payment of 1000 is split in two. The first withholding takes 600 and gives 600 x 0.03 = 18;
// the two cancelled attempts leave the remaining 400 open; the last takes that 400 and adds 4, for
// a total of 22.
TEST_P(RetencionesPagoConVentana, LoAceptadoEnLaVentanaEsLaRetencionDelPago) {
  clsRenglonRetencionesISLR l(db_, kVenezolana);
  l.Persona = 1;
  mensajes.responderTexto(QStringLiteral("600"));
  alAbrir([](frmCalculoRetenciones& f) {
    ASSERT_TRUE(elegir(f, "H001"));
    QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  });
  ASSERT_EQ(l.AgregarAlPago(M("1000")), clsRenglonRetencionesISLR::Agregado::Agregada);
  // Cancelled, and closed from the title bar: nothing added.
  mensajes.responderTexto(QStringLiteral("400"));
  alAbrir([](frmCalculoRetenciones& f) {
    ASSERT_TRUE(elegir(f, "F100"));
    QTest::mouseClick(f.bCancelar(), Qt::LeftButton);
  });
  EXPECT_EQ(l.AgregarAlPago(M("1000")), clsRenglonRetencionesISLR::Agregado::Cancelada);
  mensajes.responderTexto(QStringLiteral("400"));
  alAbrir([](frmCalculoRetenciones& f) {
    ASSERT_TRUE(elegir(f, "F100"));
    f.close();
  });
  EXPECT_EQ(l.AgregarAlPago(M("1000")), clsRenglonRetencionesISLR::Agregado::Cancelada);
  // An amount refused never shows the window.
  mensajes.responderTexto(QStringLiteral("401"));
  EXPECT_EQ(l.AgregarAlPago(M("1000")), clsRenglonRetencionesISLR::Agregado::Cancelada);
  EXPECT_EQ(mensajes.ultima().titulo, QStringLiteral("Monto inválido"));
  mensajes.responderTexto(QStringLiteral("400"));
  alAbrir([](frmCalculoRetenciones& f) {
    ASSERT_TRUE(elegir(f, "F100"));
    QTest::mouseClick(f.bAceptar(), Qt::LeftButton);
  });
  ASSERT_EQ(l.AgregarAlPago(M("1000")), clsRenglonRetencionesISLR::Agregado::Agregada);

  ASSERT_EQ(l.Cuenta(), 2);
  const typeRetencionISLR h = l.Retenciones()[0]->Valores();
  EXPECT_EQ(h.CodigoRetencion, QStringLiteral("H001"));
  EXPECT_EQ(h.Base, M("600"));
  EXPECT_EQ(h.Retencion, M("18"));
  EXPECT_EQ(h.PorcentajeConcepto, T("0.03"));
  EXPECT_EQ(h.idPais, QStringLiteral("VE"));
  EXPECT_EQ(l.TotalRetenciones(), M("22"));
  // 600 + 400 uses up the 1000, so another attempt ends at once without a prompt or a window.
  EXPECT_EQ(l.AgregarAlPago(M("1000")), clsRenglonRetencionesISLR::Agregado::SinMontoAbierto);

  QTreeWidget lista;
  lista.setColumnCount(6);
  ListaRetencionesISLR::Pintar(lista, l);
  ASSERT_EQ(lista.topLevelItemCount(), 2);
  // The key kept in the user data numbers the rows from 1 in the order they were added. It is
  // separate from the text of column 0, which reads "1" on the second row.
  EXPECT_EQ(lista.topLevelItem(0)->data(0, Qt::UserRole).toString(), QStringLiteral("_1"));
  EXPECT_EQ(lista.topLevelItem(1)->data(0, Qt::UserRole).toString(), QStringLiteral("_2"));
  EXPECT_EQ(lista.topLevelItem(1)->text(0), QStringLiteral("1"));
  EXPECT_EQ(lista.topLevelItem(1)->text(5), QStringLiteral("Fletes 100% de descuento"));
  // Painted again after the withholdings were removed: an empty list.
  l.Limpiar();
  // Painting starts by emptying the tree, so a repaint replaces the rows and does not append to
  // them.
  ListaRetencionesISLR::Pintar(lista, l);
  EXPECT_EQ(lista.topLevelItemCount(), 0);
}

}  // namespace

// GoogleTest ties TEST_P cases to the fixture they name, so this derived fixture needs its own
// instantiation and does not run its parent's tests again.
VELMORA_EN_CADA_MOTOR(RetencionesPagoConVentana);
