// Reading a tax authority's page: elements by id in badly formed HTML, and
// the fields a form sends as a browser would (buttons and unchecked boxes
// left out, the chosen option of a list, text areas), and where it goes.
#include <gtest/gtest.h>

#include "identity/FormularioHTML.h"
#include "identity/PaginaHTML.h"

namespace {

// Unclosed cells and inputs, upper-case tags, an entity, a script.
const QByteArray kPagina =
    "<HTML><body><p>antes<FORM id=f action=\"../envio.asp?x=1\"><table><tr><td>"
    "<input type=hidden name=estado value=\"a+b/c=d\">"
    "<input type=checkbox name=marca value=1>"
    "<input type=checkbox name=marcada value=2 checked>"
    "<input type=submit name=boton value=Ir>"
    "<select name=lista><option value=A>a<option value=B selected>b</select>"
    "<select name=primera><option>Uno<option>Dos</select>"
    "<textarea name=nota>l&iacute;nea</textarea>"
    "<td><span id=\"nombre\"> ANDINA &amp; CIA </span>"
    "<script>document.getElementById('nombre').innerText='otro'</script>"
    "</FORM><form id=g><input name=solo value=s></form></body></HTML>";

TEST(PaginaHTML, ElementosPorId) {
  const PaginaHTML p(kPagina);
  ASSERT_TRUE(p.Leida());
  EXPECT_TRUE(p.Existe(QStringLiteral("nombre")));
  EXPECT_FALSE(p.Existe(QStringLiteral("Nombre")));  // ids are exact
  EXPECT_FALSE(p.Existe(QString()));
  EXPECT_EQ(p.Texto(QStringLiteral("nombre")), QStringLiteral("ANDINA & CIA"));
  EXPECT_TRUE(p.Texto(QStringLiteral("falta")).isEmpty());
}

TEST(PaginaHTML, LosCamposQueUnFormularioEnvia) {
  const PaginaHTML p(kPagina);
  const QList<std::pair<QString, QString>> esperados = {
      {QStringLiteral("estado"), QStringLiteral("a+b/c=d")}, {QStringLiteral("marcada"), QStringLiteral("2")},
      {QStringLiteral("lista"), QStringLiteral("B")},        {QStringLiteral("primera"), QStringLiteral("Uno")},
      {QStringLiteral("nota"), QStringLiteral("línea")},
  };
  EXPECT_EQ(p.CamposDelFormulario(QStringLiteral("nombre")), esperados);
  // Without an id: the page's first form. The second form's field stays
  // its own even where the parser nested that form inside the first.
  EXPECT_EQ(p.CamposDelFormulario(QString()), esperados);
  EXPECT_EQ(p.CamposDelFormulario(QStringLiteral("g")).size(), 1);
  EXPECT_FALSE(p.ExisteFormulario(QStringLiteral("falta")));

  FormularioHTML f(p, QStringLiteral("nombre"), QUrl(QStringLiteral("https://h.example/a/b/pagina.asp")));
  f.Poner(QStringLiteral("lista"), QStringLiteral("C&D"));
  f.Poner(QStringLiteral("nuevo"), QStringLiteral("1 2"));
  EXPECT_EQ(f.Cuerpo(), QByteArray("estado=a%2Bb%2Fc%3Dd&marcada=2&lista=C%26D&primera=Uno&nota=l%C3%ADnea&nuevo=1%202"));
  EXPECT_EQ(f.RutaDestino(), QStringLiteral("a/envio.asp?x=1"));
}

}  // namespace
