/*
 * Runs the text printer from a template file to its result, either as bytes in a recording spooler
 * or as the preview's lines. Each test loads a template, sets margins and emulation where they
 * matter, attaches the rows with ReferenciarRS, and then calls Imprimir or PaginasTexto. The
 * fixture fixes the regional settings, because the expected amounts depend on them, and keeps its
 * files in a temporary directory.
 */
#include "../plantillas/RegistrosDePrueba.h"
#include "MensajesGuionados.h"
#include "SpoolerGrabado.h"
#include "clsJqdImpresoraTexto.h"
#include "entorno/RegionalVelmora.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// A template file loaded by the text printer and printed with a built-in
// emulation, as the report engine does it.
class ImpresoraConPlantilla : public ::testing::Test {
 protected:
  void SetUp() override {
    // Gives amounts a decimal comma and a point for thousands, as in 1.000,00. The setting is
    // shared, so TearDown puts it back.
    RegionalVelmora::establecer(QLocale(QLocale::Spanish, QLocale::Venezuela));
    qputenv("VELMORA_HOME", home_.path().toLocal8Bit());
    spooler_->impresoras = {QStringLiteral("Caja")};
    spooler_->predeterminada = QStringLiteral("Caja");
    // Created last, so that the printer's constructor already finds the locale, the home directory
    // and the queue in place.
    impresora_ = std::make_unique<clsJqdImpresoraTexto>(spooler_);
  }
  void TearDown() override { RegionalVelmora::restablecer(); }

  // Each call overwrites the same file, so a path returned earlier then leads to the new content.
  // The file is flushed and closed when f goes out of scope on return.
  QString archivo(const QByteArray& contenido) {
    const QString ruta = home_.filePath(QStringLiteral("ticket.txt"));
    QFile f(ruta);
    // An ASSERT would not compile here, as it returns without a value.
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(contenido);
    return ruta;
  }

  QTemporaryDir home_;
  MensajesGuionados mensajes_;
  std::shared_ptr<SpoolerGrabado> spooler_ = std::make_shared<SpoolerGrabado>();
  std::unique_ptr<clsJqdImpresoraTexto> impresora_;
};

TEST_F(ImpresoraConPlantilla, TicketEnESCPOS) {
  ASSERT_TRUE(impresora_->CargarPlantilla(archivo(
      "<enc_i><centrar><b><compania></b><br><izquierda></enc_i>\r\n"
      "<enc_p></enc_p><pie_p></pie_p>\r\n"
      "<detalle><ct Item 8><cm Precio 10 d><br></detalle>\r\n"
      "<pie_i><var1>:<cm Precio 8 d><br><abrirgaveta><cortarpapel></pie_i>")));
  RegistrosDePrueba filas(QStringLiteral("Item TEXT, Precio DECIMAL(19,4)"));
  filas.Fila({"Item", "Precio"}, {QString::fromUtf8("Café"), "12.5"});
  // The value looks like the drawer's tag. As data it must be cut to the field's 8 characters and
  // printed, and not open the drawer.
  filas.Fila({"Item", "Precio"}, {"<abrirgaveta>", "1000"});
  impresora_->NombreCompania(QStringLiteral("Sumo"));
  ASSERT_TRUE(impresora_->EstablecerMargenesPagina(66, 0, 0, 0, false, 0, 0));
  impresora_->Emulacion(3);
  // Fills the <var1> of the report footer.
  ASSERT_TRUE(impresora_->TagSpecial(1, QStringLiteral("IMPUESTO")));
  ASSERT_TRUE(impresora_->ReferenciarRS(filas.Abrir()));
  QString cola;
  int copias = 0;
  ASSERT_TRUE(impresora_->Imprimir(cola, copias));
  EXPECT_EQ(cola, QStringLiteral("Caja"));
  ASSERT_EQ(spooler_->Impresos().size(), 1);
  // Fields are padded to their width: Café takes 4 of 8 characters, and 12,50 stands at the right
  // of 10. Pieces with a zero byte carry an explicit length, since a plain literal would end
  // there. The line breaks between the template's sections print nothing, and the last line, left
  // open in the template, still gets its break.
  const QByteArray esperado = QByteArray("\x1B\x40") +                                       // start
                              "\x1B\x61\x01\x1B\x45\x01Sumo" + QByteArray("\x1B\x45\x00", 3) +  // centred bold name
                              "\n" + QByteArray("\x1B\x61\x00", 3) + "Caf\x82    " + "     12,50\n" +
                              "<abrirga" + "  1.000,00\n" +
                              // the footer reads the last row
                              "IMPUESTO:1.000,00\n" + QByteArray("\x1B\x70\x00\x3C\x78", 5) + "\x1D\x56\x01\n";
  EXPECT_EQ(spooler_->Impresos().front().toHex(' '), esperado.toHex(' '));
}

// A workstation without printers sees in the preview what the printer
// would print: the fields' accents (sent in the printer's code page) as
// they were typed, and nothing of the printer's functions, not even a line
// that held only one of them.
TEST_F(ImpresoraConPlantilla, LaVistaPreviaMuestraLoQueImprimiria) {
  const QString columnas = QStringLiteral(
      "cpoDATOSCOMPANIA_NOMBRE TEXT, cpoDATOSCOMPANIA_RIF TEXT, cpo_CLIENTE_NOMBRE TEXT, cpoCODIGOSERVICIO TEXT, "
      "cpoDETALLE_CANTIDAD DECIMAL(19,4), cpoDETALLE_NOMBREITEMCONMARCA TEXT, cpoTextoGarantia TEXT, "
      "cpoEtiquetaIDPaciente TEXT");
  const QStringList nombres{"cpoDATOSCOMPANIA_NOMBRE", "cpoDATOSCOMPANIA_RIF", "cpo_CLIENTE_NOMBRE",
                            "cpoCODIGOSERVICIO",       "cpoDETALLE_CANTIDAD",  "cpoDETALLE_NOMBREITEMCONMARCA",
                            "cpoTextoGarantia",        "cpoEtiquetaIDPaciente"};
  // The values follow the order of nombres, one for each column.
  const QVariantList fila{QString::fromUtf8("TALLER ELECTRO RÁPIDO"), "J-12345678-9",
                          QString::fromUtf8("MARÍA GONZÁLEZ"),        "00000042",
                          "1",                                         QString::fromUtf8("REPARACIÓN DE NEVERA"),
                          QString::fromUtf8("Garantía: 90 días ¡ñandú!"), "EQUIPO: "};
  struct Caso {
    const char* nombre;
    QString plantilla;
    int emulacion;
    QStringList esperado;
  };
  const QString raya(48, u'-');
  QStringList recepcion{
      QString::fromUtf8("              TALLER ELECTRO RÁPIDO             "), "                  J-12345678-9",
      "", "", "", "", QString::fromUtf8("TICKET DE RECEPCIÓN DE SERVICIO"), "", "ORDEN: 00000042     FECHA:",
      QString::fromUtf8("CLIENTE: MARÍA GONZÁLEZ"), "RIF/CI:", QString::fromUtf8("TELÉFONOS:"), "EQUIPO:", "", "", "", "", raya, "",
      QString::fromUtf8("  CANT DESCRIPCIÓN"), raya, QString::fromUtf8("  1,00 REPARACIÓN DE NEVERA"), raya, "",
      QString::fromUtf8("Garantía: 90 días ¡ñandú!"), "", "", "", "",
      "FIRMA DEL CLIENTE: _____________________________"};
  // The form ends in eight empty lines, which the preview keeps.
  for (int i = 0; i < 8; ++i) recepcion << QString();
  // Each function of the emulation alone on a line, and commands the
  // template writes itself (escape, GS with their arguments).
  const QByteArray propia =
      "<enc_i><inicializar><centrar><b><ct cpoDATOSCOMPANIA_NOMBRE 24 c></b><br><izquierda><br>"
      "<u><ct cpo_CLIENTE_NOMBRE 20></u><br><derecha><br><s10><s12><e><ct "
      "cpoDETALLE_NOMBREITEMCONMARCA 24></e><br><izquierda><esc>a<x 0><esc>!<x 16><x 29>V<x 1>Fin<br>"
      "<abrirgaveta><cortarpapel></enc_i><enc_p></enc_p><detalle></detalle><pie_p></pie_p><pie_i></pie_i>";
  // Lines two, four and seven hold nothing but functions and come out empty, so the lines below
  // keep their place. The 21 letters of the name, centred in 24, get two blanks before and one
  // after. The line of hand-written commands keeps just Fin: the letters and numbers that serve as
  // their arguments go as well.
  const QStringList esperadoPropia{QString::fromUtf8("  TALLER ELECTRO RÁPIDO "), "",
                                   QString::fromUtf8("MARÍA GONZÁLEZ      "), "",
                                   QString::fromUtf8("REPARACIÓN DE NEVERA    "), "Fin", ""};
  const Caso casos[] = {
      {"recepción de servicio",
       QStringLiteral(VELMORA_PLANTILLAS_TEXTO "/Recibo_Servicios/48Columnas_ReciboServicios_ESCPOS_001.txt"), 3,
       recepcion},
      {"Epson ESC/P", archivo(propia), 1, esperadoPropia},
      {"Epson ESC/POS", archivo(propia), 3, esperadoPropia},
      {"Star", archivo(propia), 4, esperadoPropia},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ASSERT_TRUE(impresora_->CargarPlantilla(c.plantilla));
    RegistrosDePrueba filas(columnas);
    filas.Fila(nombres, fila);
    ASSERT_TRUE(impresora_->EstablecerMargenesPagina(66, 0, 0, 0, false, 0, 0));
    // One printer goes through all the cases, so template, margins, emulation and rows are set
    // again in each pass.
    impresora_->Emulacion(c.emulacion);
    ASSERT_TRUE(impresora_->ReferenciarRS(filas.Abrir()));
    const QList<QStringList> paginas = impresora_->PaginasTexto();
    ASSERT_EQ(paginas.size(), 1);
    // Joined into one text, so that a failure shows the whole page and not just the first line
    // that differs.
    EXPECT_EQ(paginas.front().join(u'\n').toStdString(), c.esperado.join(u'\n').toStdString());
  }
  // Nothing went to a printer.
  EXPECT_TRUE(spooler_->Impresos().isEmpty());
}

// The till's invoice marks an exempt line and shows the base and the tax
// of every rate the sale holds, one line each; the rates it does not hold
// leave no blank line.
TEST_F(ImpresoraConPlantilla, LaFacturaDeCajaDesglosaCadaAlicuotaYMarcaLoExento) {
  ASSERT_TRUE(impresora_->CargarPlantilla(
      QStringLiteral(VELMORA_PLANTILLAS_TEXTO "/Ventas_Factura/48Columnas_ESCPOS_001.txt")));
  const QStringList nombres{"cpoDETALLE_CANTIDAD",     "cpoDETALLE_NOMBREITEMCONMARCA", "cpoDETALLE_MARCADOREXENTO",
                            "cpoDETALLE_PRECIOTOTALNETO", "cpoSUBTOTAL",                "cpoDESCUENTOS",
                            "cpoIMPUESTO_SIG3_001",    "cpoIMPUESTO_IMP_001",           "cpoIMPUESTO_SIG3_002",
                            "cpoIMPUESTO_IMP_002",     "cpoIMPUESTOS",                  "cpoGRANTOTAL"};
  RegistrosDePrueba filas(QStringLiteral(
      "cpoDETALLE_CANTIDAD DECIMAL(19,4), cpoDETALLE_NOMBREITEMCONMARCA TEXT, cpoDETALLE_MARCADOREXENTO TEXT, "
      "cpoDETALLE_PRECIOTOTALNETO DECIMAL(19,4), cpoSUBTOTAL DECIMAL(19,4), cpoDESCUENTOS DECIMAL(19,4), "
      "cpoIMPUESTO_SIG3_001 TEXT, cpoIMPUESTO_IMP_001 DECIMAL(19,4), cpoIMPUESTO_SIG3_002 TEXT, "
      "cpoIMPUESTO_IMP_002 DECIMAL(19,4), cpoIMPUESTOS DECIMAL(19,4), cpoGRANTOTAL DECIMAL(19,4)"));
  // Totals are repeated on both rows, as the footer reads the last one. The 16% falls on the 300
  // of the second item alone, which gives 48 and a total of 848. The two nulls are the rate this
  // sale does not hold.
  const QVariantList pie{"800", "0", "IVA (16% SOBRE 300,00):", "48", QVariant(), QVariant(), "48", "848"};
  filas.Fila(nombres, QVariantList{"1", "RADIO", "E", "500"} + pie);
  // A null marker prints as a blank, so the amount keeps its column.
  filas.Fila(nombres, QVariantList{"3", "ARROZ", QVariant(), "300"} + pie);
  ASSERT_TRUE(impresora_->EstablecerMargenesPagina(66, 0, 0, 0, false, 0, 0));
  impresora_->Emulacion(3);
  ASSERT_TRUE(impresora_->ReferenciarRS(filas.Abrir()));
  const QList<QStringList> paginas = impresora_->PaginasTexto();
  ASSERT_EQ(paginas.size(), 1);
  const QStringList& l = paginas.front();
  // Gives the first line that starts with the text, or an empty string if there is none, which
  // then fails the comparisons with a full line.
  const auto linea = [&](const QString& inicio) {
    for (const QString& t : l)
      if (t.startsWith(inicio)) return t;
    return QString();
  };
  // The amounts end at the line's 48th column; the exempt mark stands
  // right before the amount's field.
  EXPECT_EQ(linea(QStringLiteral("   1,00 RADIO")).toStdString(),
            "   1,00 RADIO                      E      500,00");
  EXPECT_EQ(linea(QStringLiteral("   3,00 ARROZ")).toStdString(),
            "   3,00 ARROZ                             300,00");
  const QString iva = linea(QStringLiteral("IVA (16% SOBRE 300,00):"));
  // The label's 23 characters, 20 blanks and the 5 of the amount make the 48 columns.
  EXPECT_EQ(iva, QStringLiteral("IVA (16% SOBRE 300,00):") + QString(20, u' ') + QStringLiteral("48,00"));
  // The rate the sale does not hold leaves no line between the discounts
  // and the tax total.
  const qsizetype descuentos = l.indexOf(linea(QStringLiteral("DESCUENTOS:")));
  ASSERT_GE(descuentos, 0);
  // Checked first, because the lines below read two places past the discounts.
  ASSERT_LT(descuentos + 2, l.size());
  EXPECT_EQ(l[descuentos + 1], iva);
  // Directly after the one rate present: the absent rate's line is dropped whole, without leaving
  // a blank.
  EXPECT_TRUE(l[descuentos + 2].startsWith(QStringLiteral("IMPUESTOS:"))) << l[descuentos + 2].toStdString();
  EXPECT_TRUE(spooler_->Impresos().isEmpty());
}

TEST_F(ImpresoraConPlantilla, UnaEscrituraRechazadaNoEsUnaImpresion) {
  ASSERT_TRUE(impresora_->CargarPlantilla(
      archivo("<enc_i>x<br></enc_i><enc_p></enc_p><pie_p></pie_p><detalle></detalle><pie_i></pie_i>")));
  RegistrosDePrueba filas(QStringLiteral("A TEXT"));
  ASSERT_TRUE(impresora_->ReferenciarRS(filas.Abrir()));
  // Write 1 is the start sequence, so this refuses the page itself, after the job has begun.
  spooler_->escrituraRechazada = 2;
  // Answers the message that reports the refusal.
  mensajes_.responder(vb::OK);
  EXPECT_FALSE(impresora_->Imprimir());
  EXPECT_TRUE(spooler_->Impresos().isEmpty());
  EXPECT_FALSE(impresora_->UltimoError().isEmpty());
}

}  // namespace
