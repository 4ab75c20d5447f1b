// What the companies card checks before a save and how it normalises what
// is typed.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "seguridad/ReglasFichaCompania.h"
#include "IInfoFiscalCliente.h"

namespace {

using Campo = ReglasFichaCompania::Campo;

// An identity that recognises "J" ids as tax ids and "V" ids as personal ones.
class IdentidadDePrueba : public IInfoFiscalCliente {
 public:
  // Keeps the text, and the questions below are answered from it. Until this is called the text is
  // empty and counts as neither kind of id.
  void ReconocerRif(const QString& t) override { t_ = t; }
  bool EsRIF() const override { return t_.startsWith(u'J'); }
  bool EsCedula() const override { return t_.startsWith(u'V'); }
  bool EsValido() const override { return EsRIF() || EsCedula(); }
  // The prefix shows in a result that the id was replaced by the identity's own form and not just
  // tidied up.
  QString ValorCodigo() const override { return QStringLiteral("N-") + t_; }
  qint32 Personeria() const override { return EsRIF() ? 1 : 0; }
  QString EtiquetaIdentificacionFiscal() const override { return QStringLiteral("RIF"); }

 private:
  QString t_;
};

// A record that passes every check, so each case needs to spoil only what it is about. The outer
// blanks, the small letters and the blank inside the id are there to be normalised: the identity
// recognises a capital J only at the start.
DatosCompaniaFicha completa() {
  DatosCompaniaFicha c;
  c.Descripcion = QStringLiteral("  acme ");
  c.Direccion = QStringLiteral("calle 1");
  c.RIF = QStringLiteral(" j 123 ");
  return c;
}

TEST(ReglasFichaCompania, LaPrimeraFaltaEnOrdenEsElAviso) {
  struct Caso {
    const char* que;
    // Applied to a fresh complete record; it may change one field or replace the whole record.
    std::function<void(DatosCompaniaFicha&)> cambio;
    Campo campo;
    const char* texto;
  };
  // The order checked is description, address, tax id. A record with all three missing gets only
  // the first warning, and one without address and id gets the one for the address.
  const std::vector<Caso> casos{
      {"todo vacío", [](DatosCompaniaFicha& c) { c = {}; }, Campo::Descripcion,
       "Debe ingresar un valor en el campo Descripción"},
      {"sin domicilio ni RIF",
       [](DatosCompaniaFicha& c) {
         c.Direccion = QStringLiteral("  ");
         c.RIF.clear();
       },
       Campo::Direccion, "Favor introduzca un domicilio"},
      {"RIF de blancos", [](DatosCompaniaFicha& c) { c.RIF = QStringLiteral("   "); }, Campo::RIF,
       "Debe introducir un RIF válido correspondiente a esta empresa"},
      {"cédula fuera de Dominicana", [](DatosCompaniaFicha& c) { c.RIF = QStringLiteral("V123"); }, Campo::RIF,
       "Este valor no se reconoce como un RIF válido. Favor ingrese un RIF Válido"},
      {"cédula en Dominicana",
       [](DatosCompaniaFicha& c) {
         c.RIF = QStringLiteral("V123");
         // The personal id refused in the case before is accepted for this country, so the country
         // code alone changes the outcome.
         c.idPais = QStringLiteral("DO");
       },
       Campo::Ninguno, ""},
      {"todo bien", [](DatosCompaniaFicha&) {}, Campo::Ninguno, ""},
  };
  for (const Caso& caso : casos) {
    // New for each case, as the identity remembers the last id and Validar writes into the record
    // it checks.
    IdentidadDePrueba identidad;
    DatosCompaniaFicha c = completa();
    caso.cambio(c);
    const auto aviso = ReglasFichaCompania::Validar(c, nullptr, &identidad);
    EXPECT_EQ(aviso.campo, caso.campo) << caso.que;
    EXPECT_EQ(aviso.texto, QString::fromUtf8(caso.texto)) << caso.que;
  }
}

TEST(ReglasFichaCompania, ValidarNormalizaElRegistroElRIFYElGrupo) {
  IdentidadDePrueba identidad;
  DatosCompaniaFicha c;
  struct Caso {
    const char* grupo;
    const char* queda;
  };
  // A blank group becomes "Empresas" and a long one is cut to 15 characters: the 20 digits keep
  // "1234567890" and "12345".
  for (const Caso& g : {Caso{"", "Empresas"}, Caso{"  ", "Empresas"}, Caso{"12345678901234567890", "123456789012345"},
                        Caso{"Tiendas", "Tiendas"}}) {
    // Rebuilt on each turn, so Validar never gets an id that already has the "N-" prefix. What the
    // last turn leaves is checked after the loop.
    c = completa();
    DatosSedeFicha s;
    s.Grupo = QString::fromUtf8(g.grupo);
    ASSERT_EQ(ReglasFichaCompania::Validar(c, &s, &identidad).campo, Campo::Ninguno);
    EXPECT_EQ(s.Grupo, QString::fromUtf8(g.queda)) << g.grupo;
  }
  EXPECT_EQ(c.Descripcion, QStringLiteral("ACME"));
  EXPECT_EQ(c.Direccion, QStringLiteral("CALLE 1"));
  // "N-J123" is six characters long; only that beginning is compared.
  EXPECT_EQ(c.RIF.left(6), QStringLiteral("N-J123"));
  EXPECT_EQ(c.Personeria, 1);

  // No identity object for the country: the id stays as typed, label of the country.
  DatosCompaniaFicha sin = completa();
  // With no identity object the id can't be judged, so any that isn't blank passes. It is still
  // tidied, from " j 123 " to "J123".
  sin.idPais = QStringLiteral("MX");
  EXPECT_EQ(ReglasFichaCompania::Validar(sin, nullptr, nullptr).campo, Campo::Ninguno);
  EXPECT_EQ(sin.RIF, QStringLiteral("J123"));
  // An id is required even then, and the warning uses the country's own name for it.
  sin.RIF.clear();
  EXPECT_EQ(ReglasFichaCompania::Validar(sin, nullptr, nullptr).texto,
            QStringLiteral("Debe introducir un RFC válido correspondiente a esta empresa"));
}

TEST(ReglasFichaCompania, NombrePropio) {
  // The outer blanks go, the double one inside stays, and every word gets its capital, short ones
  // such as "del" too.
  EXPECT_EQ(ReglasFichaCompania::NormalizarSucursal(QStringLiteral("  SEDE del  ESTE ")), QStringLiteral("Sede Del  Este"));
  // Accented letters change case like the others, at the start of a word and inside it.
  EXPECT_EQ(ReglasFichaCompania::NombrePropio(QStringLiteral("ñandú ÁGIL")), QStringLiteral("Ñandú Ágil"));
}

}  // namespace
