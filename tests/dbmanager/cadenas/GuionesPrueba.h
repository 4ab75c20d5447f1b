#pragma once
// A scripts folder of four tables, small enough that a creation on either
// engine takes no time: the three that make a database this program's, and
// the table of published installers the daily login may only read.
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

class GuionesPrueba {
 public:
  // versionNueva: the DBVERSION a new database gets; versionScripts: the
  // last marker of updates.cm. esquemaRoto breaks the creation after the
  // second table.
  explicit GuionesPrueba(int versionNueva = 2, int versionScripts = 2, bool esquemaRoto = false) {
    QString esquema = QStringLiteral(
        "CREATE TABLE [dbo].[Usuarios] ([Codigo] [nvarchar] (20) NOT NULL PRIMARY KEY, [Nombre] [nvarchar] (50) NULL)\nGO\n"
        "CREATE TABLE [dbo].[Companias] ([Codigo] [nvarchar] (20) NOT NULL PRIMARY KEY)\nGO\n");
    if (esquemaRoto) esquema += QStringLiteral("CREATE TABLE [dbo].[Companias] ([Codigo] [nvarchar] (20) NOT NULL)\nGO\n");
    esquema += QStringLiteral(
        "CREATE TABLE [dbo].[Valores] ([idVariable] [nvarchar] (50) NOT NULL PRIMARY KEY, [Tipo] [int] NOT NULL DEFAULT (0), "
        "[ValorTexto] [nvarchar] (255) NULL, [ValorLargo] [int] NOT NULL DEFAULT (0))\nGO\n"
        "CREATE TABLE [dbo].[BinariosAct] ([Id] [int] NOT NULL PRIMARY KEY, [Nombre] [nvarchar] (50) NULL)\nGO\n");
    escribir(QStringLiteral("schema.cm"), esquema);
    escribir(QStringLiteral("defaults.cm"),
             QStringLiteral("INSERT INTO Valores (idVariable, Tipo, ValorTexto, ValorLargo) VALUES ('DBVERSION', 1, '', ") +
                 QString::number(versionNueva) + QStringLiteral(")\nGO\nINSERT INTO Companias (Codigo) VALUES ('PRINCIPAL')\nGO\n"));
    QString updates;
    for (int v = 0; v <= versionScripts; ++v)
      updates += QStringLiteral("/*_____%1*/\nGO\n").arg(v, 3, 10, QLatin1Char('0'));
    escribir(QStringLiteral("updates.cm"), updates);
  }

  QString carpeta() const { return dir_.path() + u'/'; }

 private:
  void escribir(const QString& nombre, const QString& texto) {
    QFile f(dir_.filePath(nombre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(texto.toUtf8());
  }
  QTemporaryDir dir_;
};
