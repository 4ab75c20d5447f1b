// The hint under the code box: where it goes, what it says on a markup
// label and on a plain one, and when it shows.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include "RegistroDePrueba.h"
#include "fichas/TextoCodigoTip.h"
#include "fichas/ui/CodigoTip.h"
#include "fichas/ui/EtiquetaMarcado.h"

namespace {

// Starts with a blank because it is appended straight after "Teclee un código", with or without a
// title in between.
const QString kResto =
    QStringLiteral(" y pulse ENTER. O si prefiere pulse BARRA ESPACIADORA para buscar y mostrar una lista...");

// PrepararTipCodigo and MostrarTipCodigo receive only the window, so the fixture gives its
// children the object names of a real card. The window owns both the box and the label and frees
// them with it.
class Tip : public ::testing::Test {
 protected:
  Tip() {
    // Only card 0 has a title; card 5 is left out on purpose to test the text without one.
    registro.titulos.insert(0, QStringLiteral("Clientes"));
    ventana.resize(400, 300);  // 6000 twips inside
    codigo = new QComboBox(&ventana);
    codigo->setObjectName(QStringLiteral("cmbCodigo"));
    codigo->setGeometry(20, 30, 200, 24);
  }
  // Call it before PrepararTipCodigo, which works on the label already in the window. The type is
  // a parameter so that a plain and a markup label can carry the same name.
  template <typename Etiqueta>
  Etiqueta* etiqueta() {
    auto* e = new Etiqueta(&ventana);
    e->setObjectName(QStringLiteral("lblTipCodigo"));
    return e;
  }

  RegistroDePrueba registro;
  QWidget ventana;
  QComboBox* codigo;
};

TEST_F(Tip, SeColocaDebajoDeLaCajaAlAnchoDeLaVentana) {
  QLabel* lbl = etiqueta<QLabel>();
  // At 15 twips to the pixel: 180 gives 12, 5460 gives 364, 1920 gives 128 and 90 gives 6, so the
  // top is 30 + 24 + 6 = 60.
  CodigoTip::PrepararTipCodigo(&ventana, 0, QString());
  // 6000 - 360 - 180 twips wide at 180, 1920 high, 90 below the box.
  EXPECT_EQ(lbl->geometry(), QRect(12, 30 + 24 + 6, 364, 128));
}

TEST_F(Tip, TextoPlanoConElTituloDeLaFicha) {
  QLabel* lbl = etiqueta<QLabel>();
  // In the last case card 0 has the title "Clientes", yet the name passed in wins over it.
  const struct {
    qint32 ficha;
    QString nombre;
    QString texto;
  } casos[] = {
      {0, QString(), QStringLiteral("Teclee un código de \"Clientes\"") + kResto},
      {5, QString(), QStringLiteral("Teclee un código") + kResto},  // a card without title
      {0, QStringLiteral("Sucursal"), QStringLiteral("Teclee un código de \"Sucursal\"") + kResto},
  };
  // One label serves all the cases, so each call must replace the text of the one before.
  for (const auto& c : casos) {
    CodigoTip::PrepararTipCodigo(&ventana, c.ficha, c.nombre);
    EXPECT_EQ(lbl->text(), c.texto) << c.ficha;
    EXPECT_EQ(lbl->textFormat(), Qt::PlainText);
  }
}

TEST_F(Tip, MarcadoEnUnaEtiquetaQueLoAdmite) {
  EtiquetaMarcado* lbl = etiqueta<EtiquetaMarcado>();
  CodigoTip::PrepararTipCodigo(&ventana, 0, QString());
  EXPECT_TRUE(lbl->EnableMarkup());
  const QString m = lbl->Caption();
  // The argument brings its own leading blank, and the text around it adds the other.
  EXPECT_EQ(m, TextoCodigoTip::TextoTipCodigo(QStringLiteral(" de \"Clientes\"")));
  // The source keeps two blanks before "de"; the display collapses them.
  EXPECT_TRUE(m.contains(QStringLiteral("Teclee un <Bold>código  de \"Clientes\"</Bold> y pulse <Italic>ENTER"
                                        "</Italic><LineBreak />O si prefiere pulse <Italic>BARRA ESPACIADORA"
                                        "</Italic> para buscar y mostrar una lista...</TextBlock></Border></Page>")));
  EXPECT_TRUE(m.startsWith(QStringLiteral("<Page xmlns='http://schemas.microsoft.com/winfx/2006/xaml/presentation' "
                                          "xmlns:x='http://schemas.microsoft.com/winfx/2006/xaml'><Page.Resources>")));
  EXPECT_EQ(lbl->textFormat(), Qt::RichText);
  // The quotes are bare in the caption but must be escaped once it becomes HTML.
  EXPECT_TRUE(lbl->text().contains(QStringLiteral("<b>código  de &quot;Clientes&quot;</b>")));
  EXPECT_TRUE(lbl->text().contains(QStringLiteral("<i>ENTER</i><br/>O si prefiere")));
  EXPECT_FALSE(lbl->text().contains(QStringLiteral("SemiBold"))) << "styles are not text";
  // The border's look travels in the style sheet, apart from the text; checking it piece by piece
  // leaves the order free.
  const QString estilo = lbl->styleSheet();
  for (const char* parte : {"border: 1px solid #747474", "border-radius: 12px", "padding: 10px 10px 10px 10px",
                            "color: #747474"})
    EXPECT_TRUE(estilo.contains(QLatin1String(parte))) << parte << " in " << estilo.toStdString();
}

TEST_F(Tip, MarcadoIlegibleSeMuestraSinEtiquetas) {
  QString html, estilo;
  // Bold is still open when TextBlock closes, so the translation returns false and no tag may
  // remain in the output.
  EXPECT_FALSE(EtiquetaMarcado::Traducir(QStringLiteral("<Page><TextBlock>Hola <Bold>mundo</TextBlock>"), html,
                                         estilo));
  EXPECT_FALSE(html.contains(QLatin1Char('<')));
  EtiquetaMarcado lbl;
  // Markup was not enabled on this label, so the tags are shown as typed.
  lbl.setCaption(QStringLiteral("<b>sin marcado</b>"));
  EXPECT_EQ(lbl.text(), QStringLiteral("<b>sin marcado</b>"));
  EXPECT_EQ(lbl.textFormat(), Qt::PlainText);
}

TEST_F(Tip, VentanasSinEtiquetaOSinCajaNoFallan) {
  QWidget sola;
  CodigoTip::PrepararTipCodigo(&sola, 0, QString());
  CodigoTip::MostrarTipCodigo(&sola, true);
  CodigoTip::PrepararTipCodigo(nullptr, 0, QString());

  // With the label but no code box: placed across, but neither moved down nor written.
  delete codigo;
  // Deleting the box also takes it out of the window's children, so it is not freed twice; codigo
  // dangles from here on.
  QLabel* lbl = etiqueta<QLabel>();
  // 77 differs from the 60 that a box would give, so any vertical move would show.
  lbl->move(0, 77);
  CodigoTip::PrepararTipCodigo(&ventana, 0, QString());
  EXPECT_EQ(lbl->geometry(), QRect(12, 77, 364, 128));
  EXPECT_TRUE(lbl->text().isEmpty());
}

TEST_F(Tip, SeVeSoloMientrasLosCamposNo) {
  QLabel* lbl = etiqueta<QLabel>();
  // isVisible needs a visible parent. Showing the window also shows the label, so the first check
  // proves that it was really hidden.
  ventana.show();
  CodigoTip::MostrarTipCodigo(&ventana, true);
  EXPECT_FALSE(lbl->isVisible());
  CodigoTip::MostrarTipCodigo(&ventana, false);
  EXPECT_TRUE(lbl->isVisible());
}

}  // namespace
