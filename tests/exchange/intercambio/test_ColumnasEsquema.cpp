// What the schema scripts declare of a table's columns: the identity column
// in each way a script writes one, the declared types by column, names in
// any case; and the shipped scripts as the request writer reads them.
#include <gtest/gtest.h>

#include "intercambio/ColumnasEsquema.h"

namespace {

// Reads table declarations out of schema scripts and checks the identity column and the column
// types found. The first test gives Leer two small scripts and looks into the map it returns. The
// second asks Identidad and TipoDeclarado about the program's own tables, with names in mixed
// case.
TEST(ColumnasEsquema, LaIdentidadYLosTiposDeCadaFormaDeEscribirUnaTabla) {
  // The second script alters a table created by the first, so the result has to join both:
  // SinIdentidad ends with Notas from one and Hora from the other. Tres appears in an ALTER alone
  // and still gets its entry.
  const QStringList guiones = {
      QStringLiteral("CREATE TABLE [dbo].[Uno] (\n\t[idUno] [int] IDENTITY(1,1) NOT NULL,\n\t[Fecha] [datetime] NULL,\n"
                     "\t[Activo] [bit] NOT NULL DEFAULT (0),\n\tCONSTRAINT [PK_Uno] PRIMARY KEY CLUSTERED ([idUno])\n)\nGO\n"
                     "CREATE TABLE [dbo].[SinIdentidad] (\n\t[Codigo] [nvarchar] (12) NOT NULL,\n"
                     "\t[Notas] [nvarchar] (max) NULL\n)\nGO\n"
                     "-- [idFalso] [int] IDENTITY outside any table\n"),
      QStringLiteral("CREATE TABLE IF NOT EXISTS [dbo].[Dos] (\n\t[Codigo] [nvarchar] (12) NOT NULL,\n"
                     "\t[Numero] [bigint] IDENTITY(1,1) NOT NULL\n)\nGO\n"
                     "ALTER TABLE [dbo].[SinIdentidad] ADD IF NOT EXISTS [Hora] [time] NULL\nGO\n"
                     "ALTER TABLE [dbo].[Tres] ADD [idTres] [int] IDENTITY(1,1) NOT NULL\nGO\n"),
  };
  // Tables and columns are looked up in lower case, while the identity keeps its written form:
  // table "dos" gives "Numero", and its type is found under "numero".
  const auto t = ColumnasEsquema::Leer(guiones);
  const struct {
    const char* tabla;
    const char* identidad;
    const char* columna;
    const char* tipo;
  } casos[] = {
      {"uno", "idUno", "fecha", "datetime"},
      {"uno", "idUno", "activo", "bit"},
      {"sinidentidad", "", "notas", "nvarchar"},
      {"sinidentidad", "", "hora", "time"},
      {"dos", "Numero", "numero", "bigint"},
      {"tres", "idTres", "idtres", "int"},
  };
  for (const auto& c : casos) {
    // An absent table would also give an empty identity, so its presence is checked first.
    ASSERT_TRUE(t.contains(QString::fromLatin1(c.tabla))) << c.tabla;
    const auto& tabla = t.value(QString::fromLatin1(c.tabla));
    EXPECT_EQ(tabla.identidad, QString::fromLatin1(c.identidad)) << c.tabla;
    // The type comes without its length: [nvarchar] (max) reads as "nvarchar".
    EXPECT_EQ(tabla.tipos.value(QString::fromLatin1(c.columna)), QString::fromLatin1(c.tipo)) << c.columna;
  }
}

TEST(ColumnasEsquema, LosGuionesDelProgramaSinImportarMayusculas) {
  const struct {
    const char* tabla;
    const char* identidad;
  } casos[] = {
      {"LoteTransporteSubida", "idLoteTransporte"},
      {"lotetransportesubida", "idLoteTransporte"},
      {"ArchivosTransporteXML", "idArchivo"},
      {"Monedas", ""},
      {"NoExiste", ""},
  };
  // An empty name is the answer for a table without an identity as well as for one that is not
  // found.
  for (const auto& c : casos)
    EXPECT_EQ(ColumnasEsquema::Identidad(QString::fromLatin1(c.tabla)), QString::fromLatin1(c.identidad)) << c.tabla;
  EXPECT_EQ(ColumnasEsquema::TipoDeclarado(QStringLiteral("LOTETRANSPORTESUBIDA"), QStringLiteral("fechacierre")),
            QStringLiteral("datetime"));
  EXPECT_EQ(ColumnasEsquema::TipoDeclarado(QStringLiteral("CompaniasSede"), QStringLiteral("PtoInv")),
            QStringLiteral("nvarchar"));
  // An unknown table gives an empty type, not an error.
  EXPECT_EQ(ColumnasEsquema::TipoDeclarado(QStringLiteral("NoExiste"), QStringLiteral("x")), QString());
}

}  // namespace
