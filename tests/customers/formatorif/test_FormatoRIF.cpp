// The tax-id routines of the windows, on real line edits, combo boxes and
// list boxes: the factory by country code, the validation and display of a
// tax id in the trio of controls, the two lists, the code proposed from a
// tax id on each engine, and a country without identity.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSqlError>
#include <QSqlQuery>

#include <memory>

#include "FormatoRIF.h"
#include "MensajesGuionados.h"
#include "PruebaConMotor.h"
#include "ServiciosCompania.h"
#include "ServiciosIdentidadFiscal.h"
#include "clsDB.h"
#include "fichas/ui/CajaTextoLinea.h"
#include "fichas/ui/ListaSeleccionCombo.h"
#include "fichas/ui/ListaSeleccionLista.h"
#include "identity/FabricaIdentidadFiscal.h"
#include "identity/clsInfoFiscalClienteVE.h"

namespace {

// The session's company, in a country of the test's choice.
class CompaniaEn : public ServiciosCompania {
 public:
  explicit CompaniaEn(const QString& pais) { datos_.idPais = pais; }
  typeDatosCompania DatosCompania() const override { return datos_; }

 private:
  typeDatosCompania datos_;
};

// The installation's identities and a company in `pais`, for one test.
class Pais {
 public:
  explicit Pais(const QString& pais) {
    RegistroServicios::Instalar<ServiciosIdentidadFiscal>(std::make_shared<FabricaIdentidadFiscal>());
    RegistroServicios::Instalar<ServiciosCompania>(std::make_shared<CompaniaEn>(pais));
  }
  ~Pais() {
    RegistroServicios::Retirar<ServiciosCompania>();
    RegistroServicios::Retirar<ServiciosIdentidadFiscal>();
  }
};

bool esVenezuela(const std::unique_ptr<IInfoFiscalCliente>& i) {
  return dynamic_cast<const clsInfoFiscalClienteVE*>(i.get()) != nullptr;
}

TEST(FabricaFormatoRIF, PorCodigoDePais) {
  struct Caso {
    const char* compania;
    const char* pais;
    bool venezuela;
    const char* despues;  // the caller's variable afterwards
  };
  const Caso casos[] = {
      {"VE", "VE", true, "VE"},
      {"VE", "ve", true, "ve"},
      // Empty: the company's country, written back.
      {"VE", "", true, "VE"},
      {"AR", "", false, "AR"},
      // Blanks make no country; nor does one without identity.
      {"VE", " ve", false, " ve"},
      {"VE", "ar", false, "ar"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.compania) + "/" + k.pais);
    Pais pais(QString::fromUtf8(k.compania));
    QString codigo = QString::fromUtf8(k.pais);
    const auto i = FormatoRIF::InfoFiscalCliente(codigo);
    EXPECT_EQ(esVenezuela(i), k.venezuela);
    if (!k.venezuela) {
      EXPECT_EQ(i, nullptr);
    }
    EXPECT_EQ(codigo, QString::fromUtf8(k.despues));
  }
}

TEST(FabricaFormatoRIF, DosLlamadasDosObjetos) {
  Pais pais(QStringLiteral("VE"));
  QString a = QStringLiteral("ve");
  QString b = QStringLiteral("ve");
  const auto x = FormatoRIF::InfoFiscalCliente(a);
  const auto y = FormatoRIF::InfoFiscalCliente(b);
  ASSERT_NE(x, nullptr);
  ASSERT_NE(y, nullptr);
  EXPECT_NE(x.get(), y.get());
}

// A window's trio: the tax-id box, the taxpayer-type combo, the person-type
// list box.
class TrioRIF : public ::testing::Test {
 protected:
  QLineEdit caja;
  QComboBox tipo;
  QListWidget personeria;
  CajaTextoLinea c{caja};
  ListaSeleccionCombo t{tipo};
  ListaSeleccionLista p{personeria};
};

TEST_F(TrioRIF, LasListasSeLlenanUnaSolaVez) {
  Pais pais(QStringLiteral("VE"));
  for (int vez = 0; vez < 2; ++vez) {
    FormatoRIF::LlenarComboTipoContribuyente(t);
    FormatoRIF::LlenarComboPersoneria(p);
  }
  ASSERT_EQ(tipo.count(), 4);
  EXPECT_EQ(tipo.itemText(0), QStringLiteral("No Contribuyente"));
  EXPECT_EQ(tipo.itemText(1), QStringLiteral("Contribuyente"));
  EXPECT_EQ(tipo.itemText(2), QStringLiteral("Exportador"));
  EXPECT_EQ(tipo.itemText(3), QStringLiteral("Exento"));
  EXPECT_EQ(tipo.currentIndex(), 0);
  ASSERT_EQ(personeria.count(), 2);
  EXPECT_EQ(personeria.item(0)->text(), QStringLiteral("P. Natural"));
  EXPECT_EQ(personeria.item(1)->text(), QStringLiteral("P. Jurídica"));
  EXPECT_EQ(personeria.currentRow(), 0);
}

TEST_F(TrioRIF, ValidarNuncaCancelaYRellenaLosTres) {
  Pais pais(QStringLiteral("VE"));
  FormatoRIF::LlenarComboTipoContribuyente(t);
  FormatoRIF::LlenarComboPersoneria(p);
  struct Caso {
    const char* tecleado;
    const char* caja;
    int tipo;
    int personeria;
  };
  // J123456780 is a cédula of a legal person: the two lists get different
  // positions, which shows that each list got its own.
  const Caso casos[] = {
      {"j-12345678-4", "J12345678-4", 1, 1},
      {"J123456780", "J12345678", 0, 1},
      {"1234567", "V01234567", 0, 0},
      {"V12.345.678", "", 0, 0},
      {"", "", 0, 0},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.tecleado);
    tipo.setCurrentIndex(3);
    personeria.setCurrentRow(k.personeria == 1 ? 0 : 1);
    caja.setText(QString::fromUtf8(k.tecleado));
    bool cancelar = false;
    FormatoRIF::ValidarCampoRIF(c, cancelar, &p, &t);
    EXPECT_FALSE(cancelar);
    EXPECT_EQ(caja.text(), QString::fromUtf8(k.caja));
    EXPECT_EQ(tipo.currentIndex(), k.tipo);
    EXPECT_EQ(personeria.currentRow(), k.personeria);
  }
}

TEST_F(TrioRIF, MostrarSinCajaDeCodigoOSinTablaSoloLlenaElTrio) {
  Pais pais(QStringLiteral("VE"));
  FormatoRIF::LlenarComboTipoContribuyente(t);
  FormatoRIF::LlenarComboPersoneria(p);
  QComboBox codigo;
  codigo.setEditable(true);
  codigo.setEditText(QStringLiteral("TECLEADO"));
  ListaSeleccionCombo cc(codigo);

  FormatoRIF::MostrarRIF(nullptr, c, QStringLiteral("J123456784"), &t, &p, nullptr, true, TablaCodigoRIF::Clientes);
  EXPECT_EQ(caja.text(), QStringLiteral("J12345678-4"));
  EXPECT_EQ(tipo.currentIndex(), 1);
  EXPECT_EQ(personeria.currentRow(), 1);

  FormatoRIF::MostrarRIF(nullptr, c, QStringLiteral("V12345678"), &t, &p, &cc, true, TablaCodigoRIF::Ninguna);
  EXPECT_EQ(caja.text(), QStringLiteral("V12345678"));
  EXPECT_EQ(codigo.currentText(), QStringLiteral("TECLEADO"));

  // An invalid stored id: an empty box, the first positions, no code.
  FormatoRIF::MostrarRIF(nullptr, c, QStringLiteral("no es un rif"), &t, &p, &cc, true, TablaCodigoRIF::Ninguna);
  EXPECT_TRUE(caja.text().isEmpty());
  EXPECT_EQ(tipo.currentIndex(), 0);
  EXPECT_EQ(personeria.currentRow(), 0);
  EXPECT_EQ(codigo.currentText(), QStringLiteral("TECLEADO"));
}

TEST_F(TrioRIF, ElRellenoGenericoDaLaFormaDeCodigo) {
  Pais pais(QStringLiteral("VE"));
  FormatoRIF::LlenarComboTipoContribuyente(t);
  FormatoRIF::LlenarComboPersoneria(p);
  clsInfoFiscalClienteVE ve;
  // The country's own LlenarRif shows the printed form; the plain one the
  // code form.
  FormatoRIF::LlenarRifGenerico(ve, c, QStringLiteral("J-12345678-4"), &t, &p);
  EXPECT_EQ(caja.text(), QStringLiteral("J123456784"));
  EXPECT_EQ(tipo.currentIndex(), 1);
  EXPECT_EQ(personeria.currentRow(), 1);
  FormatoRIF::LlenarRifGenerico(ve, c, QStringLiteral("E8765432"), &t, &p);
  EXPECT_EQ(caja.text(), QStringLiteral("E08765432"));
  EXPECT_EQ(tipo.currentIndex(), 0);
  EXPECT_EQ(personeria.currentRow(), 0);
  // Absent lists are skipped.
  FormatoRIF::LlenarRifGenerico(ve, c, QStringLiteral("xyz"));
  EXPECT_TRUE(caja.text().isEmpty());
}

// A company in a country without identity: nothing is filled or rewritten,
// and the codes the cards store read 0, never -1.
TEST_F(TrioRIF, SinIdentidadNadaCambiaYSeGuardaCero) {
  Pais pais(QStringLiteral("AR"));
  FormatoRIF::LlenarComboTipoContribuyente(t);
  FormatoRIF::LlenarComboPersoneria(p);
  EXPECT_EQ(tipo.count(), 0);
  EXPECT_EQ(personeria.count(), 0);
  caja.setText(QStringLiteral("20-12345678-9"));
  bool cancelar = false;
  FormatoRIF::ValidarCampoRIF(c, cancelar, &p, &t);
  FormatoRIF::MostrarRIF(nullptr, c, QStringLiteral("J123456784"), &t, &p, nullptr, false, TablaCodigoRIF::Ninguna);
  EXPECT_FALSE(cancelar);
  EXPECT_EQ(caja.text(), QStringLiteral("20-12345678-9"));
  EXPECT_EQ(tipo.currentIndex(), -1);
  EXPECT_EQ(FormatoRIF::CodigoLista(&t), 0);
  EXPECT_EQ(FormatoRIF::CodigoLista(&p), 0);
  EXPECT_EQ(FormatoRIF::CodigoLista(nullptr), 0);

  // A filled list reads as selected.
  tipo.addItems({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")});
  tipo.setCurrentIndex(3);
  EXPECT_EQ(FormatoRIF::CodigoLista(&t), 3);
}

// What a card stores of a tax id typed for a company of each country, on
// the installation's own identities: the country's form of a valid id
// (with or without its check digits, with the separators the country
// takes), nothing for an invalid one, which is told in the country's words.
TEST(CincoPaises, UnaIdentificacionSeGuardaEnLaFormaDelPaisOSeRechaza) {
  struct Caso {
    const char* pais;
    const char* tecleado;
    const char* guardado;  // nullptr: refused
  };
  const Caso casos[] = {
      {"VE", "j-12345678-4", "J12345678-4"},
      {"VE", "v12345678", "V12345678"},
      {"VE", "1234567", "V01234567"},
      {"VE", "J-12345678-9", nullptr},
      {"VE", "V12.345.678", nullptr},
      {"DO", "1-01-12345-1", "101123451"},
      {"DO", "101123451", "101123451"},
      {"DO", "001-1234567-3", "001-1234567-3"},
      {"DO", "101123452", nullptr},
      {"DO", "001-1234567-4", nullptr},
      {"DO", "101.12345.1", nullptr},
      {"DO", "10112345", nullptr},
      {"MX", "gode-561231-gr8", "GODE561231GR8"},
      {"MX", "ABC010101AB1", "ABC010101AB1"},
      {"MX", "GODE561231", "GODE561231"},
      {"MX", "GODE561231GR9", nullptr},
      {"MX", "GODE 561231 GR8", nullptr},
      {"CO", "900123456-8", "900123456-8"},
      {"CO", "9001234568", "900123456-8"},
      {"CO", "12345678", "12345678"},
      {"CO", "900123456-7", nullptr},
      {"CO", "900.123.456-8", nullptr},
      {"PA", "155596713-2-2015", "155596713-2-2015"},
      {"PA", "155596713-2-2015 DV 59", "155596713-2-2015 DV 59"},
      {"PA", "155596713-2-2015dv59", "155596713-2-2015 DV 59"},
      {"PA", "8-123-456 D.V. 12", "8-123-456 DV 12"},
      {"PA", "8-NT-1-12345 DV: 7", "8-NT-1-12345 DV 7"},
      {"PA", "8 123 456", nullptr},
      {"PA", "8-123-456-", nullptr},
      {"PA", "155596713-2-2015 DV", nullptr},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.pais) + " " + k.tecleado);
    Pais pais(QString::fromLatin1(k.pais));
    const std::optional<QString> r = FormatoRIF::RIFParaGuardar(QString::fromUtf8(k.tecleado));
    ASSERT_EQ(r.has_value(), k.guardado != nullptr);
    if (r) {
      EXPECT_EQ(*r, QString::fromUtf8(k.guardado));
      EXPECT_LE(r->size(), IInfoFiscalCliente::kLongitudRIF);
    }
  }
}

TEST(CincoPaises, ElAvisoNombraLaIdentificacionDelPais) {
  struct Caso {
    const char* pais;
    const char* texto;
    const char* titulo;
  };
  const Caso casos[] = {
      {"VE", "Este RIF introducido X1 es inválido. Favor verifique los dígitos del RIF o ingrese un numero de C.I.",
       "Error al validar RIF"},
      {"DO", "Este RNC introducido X1 es inválido. Favor verifique los dígitos del RNC o ingrese un numero de cédula.",
       "Error al validar RNC"},
      {"MX", "Este RFC introducido X1 es inválido. Favor verifique los dígitos del RFC.", "Error al validar RFC"},
      {"CO", "Este NIT introducido X1 es inválido. Favor verifique los dígitos del NIT o ingrese un numero de cédula.",
       "Error al validar NIT"},
      {"PA", "Este RUC introducido X1 es inválido. Favor verifique los dígitos del RUC o ingrese un numero de cédula.",
       "Error al validar RUC"},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.pais);
    Pais pais(QString::fromLatin1(k.pais));
    MensajesGuionados mensajes;
    FormatoRIF::AvisarIdentificacionInvalida(QStringLiteral("X1"));
    ASSERT_EQ(mensajes.preguntas().size(), 1u);
    EXPECT_EQ(mensajes.ultima().texto, QString::fromUtf8(k.texto));
    EXPECT_EQ(mensajes.ultima().titulo, QString::fromUtf8(k.titulo));
  }
}

// A stored id is kept as it is while the user leaves it alone, however
// the rules of today read it; a changed one is checked.
TEST(CincoPaises, UnaIdentificacionGuardadaQueNoSeCambiaSeConserva) {
  Pais pais(QStringLiteral("DO"));
  EXPECT_EQ(FormatoRIF::RIFParaGuardar(QStringLiteral(" 101123452 "), QStringLiteral("101123452")),
            QStringLiteral("101123452"));
  EXPECT_FALSE(FormatoRIF::RIFParaGuardar(QStringLiteral("101123453"), QStringLiteral("101123452")));
  EXPECT_EQ(FormatoRIF::RIFParaGuardar(QStringLiteral("  ")), QString());
  // A country without identity keeps what was typed.
  Pais otro(QStringLiteral("AR"));
  EXPECT_EQ(FormatoRIF::RIFParaGuardar(QStringLiteral("20-12345678-9")), QStringLiteral("20-12345678-9"));
}

// The code proposed from a tax id, against a customers table of the test's
// own on each engine.
class ProponerCodigo : public PruebaConMotor {
 protected:
  void SetUp() override {
    PruebaConMotor::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    db_.Conexion(db());
    sql(QStringLiteral("CREATE TABLE Clientes (idCliente VARCHAR(20) NOT NULL PRIMARY KEY)"));
    sql(QStringLiteral("INSERT INTO Clientes (idCliente) VALUES ('J123456784'), ('O''BRIEN')"));
    codigo.setEditable(true);
  }
  void TearDown() override {
    db_.Conexion(QSqlDatabase());
    PruebaConMotor::TearDown();
  }
  void sql(const QString& texto) {
    QSqlQuery q(db());
    ASSERT_TRUE(q.exec(texto)) << texto.toStdString() << ": " << q.lastError().text().toStdString();
  }
  clsDB db_;
  QComboBox codigo;
};

TEST_P(ProponerCodigo, SoloUnCodigoLibreAlAgregar) {
  struct Caso {
    const char* nombre;
    bool agregando;
    const char* id;
    const char* queda;
  };
  const Caso casos[] = {
      {"a free code is proposed", true, "V012345670", "V012345670"},
      {"a code in use is not", true, "J123456784", "TECLEADO"},
      {"quotes are escaped, and that code is in use", true, "O'BRIEN", "TECLEADO"},
      {"a free code with a quote", true, "D'ARCY", "D'ARCY"},
      {"not adding: nothing is proposed", false, "V012345670", "TECLEADO"},
      // Had the query run, the blanks would be free and land in the box.
      {"a blank id runs no query", true, "   ", "TECLEADO"},
      {"an empty id", true, "", "TECLEADO"},
  };
  ListaSeleccionCombo cc(codigo);
  for (const Caso& k : casos) {
    SCOPED_TRACE(k.nombre);
    codigo.setEditText(QStringLiteral("TECLEADO"));
    FormatoRIF::ProponerCodigoRIF(db_, cc, k.agregando, TablaCodigoRIF::Clientes, QString::fromUtf8(k.id));
    EXPECT_EQ(codigo.currentText(), QString::fromUtf8(k.queda));
  }
}

// No suppliers table here: the failed query proposes nothing and shows
// nothing.
TEST_P(ProponerCodigo, UnaConsultaFallidaNoPropone) {
  MensajesGuionados mensajes;
  ListaSeleccionCombo cc(codigo);
  codigo.setEditText(QStringLiteral("TECLEADO"));
  FormatoRIF::ProponerCodigoRIF(db_, cc, true, TablaCodigoRIF::Proveedores, QStringLiteral("V012345670"));
  EXPECT_EQ(codigo.currentText(), QStringLiteral("TECLEADO"));
  EXPECT_TRUE(mensajes.preguntas().empty());
}

TEST_P(ProponerCodigo, MostrarProponeLaFormaDeCodigo) {
  Pais pais(QStringLiteral("VE"));
  QLineEdit caja;
  CajaTextoLinea c(caja);
  ListaSeleccionCombo cc(codigo);
  codigo.setEditText(QStringLiteral("v-01234567-0"));
  FormatoRIF::MostrarRIF(&db_, c, codigo.currentText(), nullptr, nullptr, &cc, true, TablaCodigoRIF::Clientes);
  EXPECT_EQ(caja.text(), QStringLiteral("V01234567-0"));
  EXPECT_EQ(codigo.currentText(), QStringLiteral("V012345670"));
  // The code of an existing customer stays as typed.
  codigo.setEditText(QStringLiteral("j-12345678-4"));
  FormatoRIF::MostrarRIF(&db_, c, codigo.currentText(), nullptr, nullptr, &cc, true, TablaCodigoRIF::Clientes);
  EXPECT_EQ(codigo.currentText(), QStringLiteral("j-12345678-4"));
}

VELMORA_EN_CADA_MOTOR(ProponerCodigo);

}  // namespace
