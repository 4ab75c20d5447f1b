// What a restore into the working database itself sends to the mariadb
// client: every table of the dump under the restore's own name, its rows
// untouched, its foreign keys, triggers and views kept for after the swap
// instead of made beside the working ones; and whatever the dump holds
// beyond one database's tables (another database, a routine, a statement
// it does not know) stops it before anything reaches the client.
#include <gtest/gtest.h>

#include <QList>
#include <QRegularExpression>

#include "FiltroVolcadoAlojado.h"

namespace {

// A dump as mariadb-dump 10.11 writes it for one database: two tables
// joined by a foreign key, rows with the characters a row escapes, two
// triggers (one of several lines) and a view with its stand-in.
const QByteArray kVolcado =
    "/*M!999999\\- enable the sandbox mode */ \n"
    "-- MariaDB dump 10.19  Distrib 10.11.19-MariaDB, for debian-linux-gnu (x86_64)\n"
    "/*!40101 SET @OLD_CHARACTER_SET_CLIENT=@@CHARACTER_SET_CLIENT */;\n"
    "/*!40101 SET NAMES utf8mb4 */;\n"
    "/*!40103 SET TIME_ZONE='+00:00' */;\n"
    "/*!40014 SET @OLD_FOREIGN_KEY_CHECKS=@@FOREIGN_KEY_CHECKS, FOREIGN_KEY_CHECKS=0 */;\n"
    "/*!40101 SET @OLD_SQL_MODE=@@SQL_MODE, SQL_MODE='NO_AUTO_VALUE_ON_ZERO' */;\n"
    "\n"
    "--\n-- Table structure for table `clientes`\n--\n\n"
    "DROP TABLE IF EXISTS `clientes`;\n"
    "/*!40101 SET @saved_cs_client     = @@character_set_client */;\n"
    "/*!40101 SET character_set_client = utf8mb4 */;\n"
    "CREATE TABLE `clientes` (\n"
    "  `Codigo` varchar(20) NOT NULL,\n"
    "  `Nombre` varchar(100) DEFAULT 'a;b',\n"
    "  PRIMARY KEY (`Codigo`)\n"
    ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4 COLLATE=utf8mb4_unicode_ci;\n"
    "/*!40101 SET character_set_client = @saved_cs_client */;\n"
    "\n"
    "LOCK TABLES `clientes` WRITE;\n"
    "/*!40000 ALTER TABLE `clientes` DISABLE KEYS */;\n"
    "INSERT INTO `clientes` VALUES\n"
    "('C1','Ñandú; DROP TABLE x'),\n"
    "('C2','O\\'Brien \\\\ `clientes`');\n"
    "/*!40000 ALTER TABLE `clientes` ENABLE KEYS */;\n"
    "UNLOCK TABLES;\n"
    "/*!50003 SET @saved_sql_mode       = @@sql_mode */ ;\n"
    "/*!50003 SET sql_mode              = 'STRICT_TRANS_TABLES,NO_ENGINE_SUBSTITUTION' */ ;\n"
    "DELIMITER ;;\n"
    "/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 trigger Clientes_RWVS before update on Clientes "
    "for each row set NEW.RWVS = COALESCE(OLD.RWVS,0)+1 \n"
    "*/;;\n"
    "DELIMITER ;\n"
    "/*!50003 SET sql_mode              = @saved_sql_mode */ ;\n"
    "\n"
    "DROP TABLE IF EXISTS `ventas`;\n"
    "CREATE TABLE `ventas` (\n"
    "  `Id` int(11) NOT NULL,\n"
    "  `Cliente` varchar(20) NOT NULL,\n"
    "  PRIMARY KEY (`Id`),\n"
    "  KEY `FK_Ventas_Clientes` (`Cliente`),\n"
    "  CONSTRAINT `FK_Ventas_Clientes` FOREIGN KEY (`Cliente`) REFERENCES `clientes` (`Codigo`) ON UPDATE CASCADE\n"
    ") ENGINE=InnoDB DEFAULT CHARSET=utf8mb4;\n"
    "LOCK TABLES `ventas` WRITE;\n"
    "INSERT INTO `ventas` (`Id`, `Cliente`) VALUES (1,'C1'),(2,'C2');\n"
    "UNLOCK TABLES;\n"
    "/*!50003 SET sql_mode              = 'STRICT_TRANS_TABLES' */ ;\n"
    "DELIMITER ;;\n"
    "/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER `Ventas_x` AFTER INSERT ON `ventas` "
    "FOR EACH ROW begin\n"
    "update Clientes set Nombre = Nombre where Codigo = NEW.Cliente;\n"
    "end \n"
    "*/;;\n"
    "DELIMITER ;\n"
    "\n"
    "DROP TABLE IF EXISTS `vistaventas`;\n"
    "/*!50001 DROP VIEW IF EXISTS `vistaventas`*/;\n"
    "SET @saved_cs_client     = @@character_set_client;\n"
    "SET character_set_client = utf8mb4;\n"
    "/*!50001 CREATE VIEW `vistaventas` AS SELECT\n"
    " NULL AS `Id`,\n"
    " NULL AS `Nombre` */;\n"
    "SET character_set_client = @saved_cs_client;\n"
    "\n"
    "/*!50001 DROP VIEW IF EXISTS `vistaventas`*/;\n"
    "/*!50001 SET character_set_client      = utf8mb3 */;\n"
    "/*!50001 CREATE ALGORITHM=UNDEFINED */\n"
    "/*!50013 DEFINER=`root`@`localhost` SQL SECURITY DEFINER */\n"
    "/*!50001 VIEW `vistaventas` AS select `v`.`Id` AS `Id`,`c`.`Nombre` AS `Nombre` from (`ventas` `v` join "
    "`clientes` `c` on(`c`.`Codigo` = `v`.`Cliente`)) */;\n"
    "/*!50001 SET character_set_client      = @saved_cs_client */;\n"
    "/*!40101 SET SQL_MODE=@OLD_SQL_MODE */;\n"
    "\n"
    "-- Dump completed on 2027-01-02 18:42:20\n";

struct Filtrado {
  QByteArray salida;
  bool completo = false;
  QString error;
};

Filtrado filtrar(FiltroVolcadoAlojado& f, const QByteArray& texto, int trozo) {
  Filtrado r;
  // The last piece may be shorter than the others; a piece larger than the text sends it all in
  // one call.
  for (qsizetype i = 0; i < texto.size(); i += trozo)
    r.salida += f.Filtrar(texto.constData() + i, qMin<qsizetype>(trozo, texto.size() - i));
  r.salida += f.Terminar();
  // Completeness and error are read after Terminar, because the end of the input may still settle
  // a last line that came without its line end.
  r.completo = f.Completo();
  r.error = f.Error();
  return r;
}

TEST(FiltroVolcadoAlojado, EveryTableLoadsUnderTheRestoresNameAndTheRestWaitsForTheSwap) {
  // 1 << 20 is 1048576 bytes, more than the whole sample, so that run gets it in a single piece.
  for (int trozo : {1, 3, 64, 1 << 20}) {
    SCOPED_TRACE(trozo);
    FiltroVolcadoAlojado f(QStringLiteral("vrs0a1b2c_"));
    const Filtrado r = filtrar(f, kVolcado, trozo);
    ASSERT_TRUE(r.error.isEmpty()) << r.error.toStdString();
    EXPECT_TRUE(r.completo);

    // No statement sent names a working table or view: each names the
    // restore's own.
    static const QRegularExpression nombra(
        QStringLiteral("(?:TABLE IF EXISTS|CREATE TABLE|LOCK TABLES|ALTER TABLE|INSERT INTO|VIEW IF EXISTS|CREATE "
                       "VIEW) `(?!vrs0a1b2c_)"));
    // Lines that open with a parenthesis are rows, whose text is data and may look like a
    // statement, so they are skipped. On the others the pattern matches a back-quoted name that
    // does not begin with the prefix: "DROP TABLE IF EXISTS `ventas`" would match, "DROP TABLE IF
    // EXISTS `vrs0a1b2c_ventas`" does not.
    for (const QString& l : QString::fromUtf8(r.salida).split(u'\n'))
      if (!l.startsWith(u'(')) EXPECT_FALSE(nombra.match(l).hasMatch()) << l.toStdString();
    // With the constraint taken out, the comma that ended the KEY line before it must go as well,
    // or the server would refuse the CREATE TABLE. The index itself stays, under its own name.
    EXPECT_TRUE(r.salida.contains("CREATE TABLE `vrs0a1b2c_ventas` (\n  `Id` int(11) NOT NULL,\n  `Cliente` "
                                  "varchar(20) NOT NULL,\n  PRIMARY KEY (`Id`),\n  KEY `FK_Ventas_Clientes` "
                                  "(`Cliente`)\n) ENGINE=InnoDB"))
        << r.salida.toStdString();
    EXPECT_FALSE(r.salida.contains("FOREIGN KEY"));
    // The sample writes the keyword in lower case in one trigger and in capitals in the other, so
    // both spellings are looked for.
    EXPECT_FALSE(r.salida.contains("TRIGGER") || r.salida.contains("trigger"));
    EXPECT_FALSE(r.salida.contains("ALGORITHM"));
    EXPECT_FALSE(r.salida.contains("DEFINER"));
    // The rows as they came, whatever they hold.
    EXPECT_TRUE(r.salida.contains("INSERT INTO `vrs0a1b2c_clientes` VALUES\n('C1','Ñandú; DROP TABLE x'),\n"
                                  "('C2','O\\'Brien \\\\ `clientes`');\n"));
    // Only the table name takes the prefix; the column list after it stays as it was.
    EXPECT_TRUE(r.salida.contains("INSERT INTO `vrs0a1b2c_ventas` (`Id`, `Cliente`) VALUES (1,'C1'),(2,'C2');\n"));
    EXPECT_TRUE(r.salida.contains("/*!50001 CREATE VIEW `vrs0a1b2c_vistaventas` AS SELECT\n NULL AS `Id`,"));

    // Names come without the prefix and in the dump's order. The view is not among them, although
    // the dump also has a DROP TABLE for it.
    EXPECT_EQ(f.Tablas(), (QStringList{QStringLiteral("clientes"), QStringLiteral("ventas")}));
    // The size is asserted before any element is read, since indexing an empty list is out of
    // range.
    ASSERT_EQ(f.ClavesForaneas().size(), 1);
    EXPECT_EQ(f.ClavesForaneas()[0].tabla, QStringLiteral("ventas"));
    // The clause keeps the working name of the table it refers to, so it fits once the tables have
    // changed places. Its indentation is gone.
    EXPECT_EQ(f.ClavesForaneas()[0].claves,
              QStringList{QStringLiteral("CONSTRAINT `FK_Ventas_Clientes` FOREIGN KEY (`Cliente`) REFERENCES "
                                         "`clientes` (`Codigo`) ON UPDATE CASCADE")});
    ASSERT_EQ(f.Disparadores().size(), 2);
    const auto& a = f.Disparadores()[0];
    EXPECT_EQ(a.nombre, QStringLiteral("Clientes_RWVS"));
    // The table name keeps the capitals the trigger was written with, although the dump creates
    // the table as `clientes`; whoever matches the two has to allow for that.
    EXPECT_EQ(a.tabla, QStringLiteral("Clientes"));
    // The dump says "before update" in lower case here; timing and event are handed over in
    // capitals.
    EXPECT_EQ(a.momento, QStringLiteral("BEFORE"));
    EXPECT_EQ(a.evento, QStringLiteral("UPDATE"));
    // The body starts after FOR EACH ROW and ends before the closing comment mark, with the space
    // and line end in between trimmed.
    EXPECT_EQ(a.cuerpo, QStringLiteral("set NEW.RWVS = COALESCE(OLD.RWVS,0)+1"));
    // Taken from the SET sql_mode that precedes this trigger in the dump. The later line that puts
    // the saved mode back must not replace it.
    EXPECT_EQ(a.modo, QStringLiteral("STRICT_TRANS_TABLES,NO_ENGINE_SUBSTITUTION"));
    const auto& b = f.Disparadores()[1];
    EXPECT_EQ(b.nombre, QStringLiteral("Ventas_x"));
    // This trigger quotes its names, and the back quotes are removed.
    EXPECT_EQ(b.tabla, QStringLiteral("ventas"));
    EXPECT_EQ(b.momento, QStringLiteral("AFTER"));
    EXPECT_EQ(b.evento, QStringLiteral("INSERT"));
    // The semicolon after the update does not end the statement, because DELIMITER ;; is in force
    // at that point. Line ends inside the body are kept.
    EXPECT_EQ(b.cuerpo, QStringLiteral("begin\nupdate Clientes set Nombre = Nombre where Codigo = NEW.Cliente;\nend"));
    // Differs from the first trigger's mode, which shows that each trigger carries the mode in
    // force where it was made.
    EXPECT_EQ(b.modo, QStringLiteral("STRICT_TRANS_TABLES"));
    ASSERT_EQ(f.Vistas().size(), 1);
    EXPECT_EQ(f.Vistas()[0].nombre, QStringLiteral("vistaventas"));
    EXPECT_EQ(f.Vistas()[0].definicion, QStringLiteral("select `v`.`Id` AS `Id`,`c`.`Nombre` AS `Nombre` from "
                                                       "(`ventas` `v` join `clientes` `c` on(`c`.`Codigo` = "
                                                       "`v`.`Cliente`))"));
  }
}

// Whatever would reach beyond the restore's own tables stops the load at
// that statement: nothing of it, nor of what follows, is sent.
TEST(FiltroVolcadoAlojado, AStatementBeyondOneDatabasesTablesStopsTheLoad) {
  // Splits the sample just before the second table. The first part holds one complete table with
  // its rows and trigger, and nothing of `ventas`, so that name under the prefix in the output can
  // only come from the second part.
  const QByteArray antes = kVolcado.left(kVolcado.indexOf("DROP TABLE IF EXISTS `ventas`"));
  const QByteArray despues = kVolcado.mid(antes.size());
  struct Caso {
    const char* nombre;
    QByteArray sentencia;
    const char* marca;  // what of it must never reach the client
  };
  // Several cases begin like statements the filter accepts and turn bad further on: a second
  // statement after a semicolon inside a column list, or a database name before the table's.
  // Judging a statement by its first words would let them through. Each mark is a piece of text
  // that the accepted first part does not hold, so finding it means the bad statement was sent.
  const QList<Caso> casos{
      {"another database", "USE `otra`;\n", "otra"},
      {"a new database", "CREATE DATABASE /*!32312 IF NOT EXISTS*/ `otra`;\n", "otra"},
      {"a dropped database", "DROP DATABASE `tienda`;\n", "tienda"},
      {"a routine",
       "DELIMITER ;;\n/*!50003 CREATE*/ /*!50020 DEFINER=`root`@`localhost`*/ /*!50003 PROCEDURE `p`() SELECT 1 "
       "*/;;\nDELIMITER ;\n",
       "PROCEDURE"},
      {"an event",
       "/*!50106 CREATE*/ /*!50117 DEFINER=`root`@`%`*/ /*!50106 EVENT `e` ON SCHEDULE EVERY 1 DAY DO DELETE FROM "
       "ventas */;;\n",
       "EVENT"},
      {"a password set", "/*!40101 SET PASSWORD = PASSWORD('x') */;\n", "PASSWORD"},
      {"a global setting", "/*!40101 SET GLOBAL read_only = 1 */;\n", "read_only"},
      {"a statement hidden in a table",
       "CREATE TABLE `t` (\n  `a` int); DROP TABLE `clientes`; CREATE TABLE `u` (`b` int\n) ENGINE=InnoDB;\n",
       "DROP TABLE `clientes`"},
      {"a grant", "GRANT ALL ON *.* TO 'x'@'%';\n", "GRANT"},
      {"a row outside an insert", "(3,'C3');\n", "'C3'"},
      {"a trigger of another database",
       "DELIMITER ;;\n/*!50003 CREATE*/ /*!50003 TRIGGER `otra`.`t` BEFORE INSERT ON `ventas` FOR EACH ROW SET NEW.Id "
       "= 1 */;;\nDELIMITER ;\n",
       "otra"},
      {"an insert that names no table", "INSERT INTO ventas VALUES (3,'C1');\n", "(3,'C1')"},
      {"an insert into another database", "INSERT INTO `otra`.`ventas` VALUES (3,'C1');\n", "otra"},
      {"an insert whose columns hide a statement",
       "INSERT INTO `ventas` (`Id`); DROP TABLE `clientes`; (`x`) VALUES (3,'C1');\n", "DROP TABLE `clientes`"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (int trozo : {1, 7, 1 << 20}) {
      // A new filter for each run, so that no run starts with the error of the one before.
      FiltroVolcadoAlojado f(QStringLiteral("vrs0a1b2c_"));
      const Filtrado r = filtrar(f, antes + c.sentencia + despues, trozo);
      EXPECT_FALSE(r.error.isEmpty()) << trozo;
      // The text still ends with the dump's normal last line, so a false answer here comes from
      // the stop and not from a missing ending.
      EXPECT_FALSE(r.completo);
      EXPECT_FALSE(r.salida.contains(c.marca)) << trozo << r.salida.toStdString();
      EXPECT_FALSE(r.salida.contains("vrs0a1b2c_ventas")) << trozo << ": what follows was sent";
    }
  }
}

TEST(FiltroVolcadoAlojado, OnlyADumpWhoseStatementsEndAndThatReachesItsLastLineIsComplete) {
  struct Caso {
    const char* nombre;
    QByteArray texto;
    bool completo;
  };
  // The cuts fall at different depths. "Between two rows" ends on a full line, yet the INSERT is
  // still open after its comma; "inside a trigger" ends after a semicolon that belongs to the body
  // and does not close the statement.
  const QList<Caso> casos{
      {"whole", kVolcado, true},
      {"without its last line end", kVolcado.chopped(1), true},
      {"cut before the last line", kVolcado.left(kVolcado.indexOf("-- Dump completed")), false},
      {"cut inside a row", kVolcado.left(kVolcado.indexOf("'C2'")), false},
      {"cut between two rows", kVolcado.left(kVolcado.indexOf("('C2'")), false},
      {"cut inside a table", kVolcado.left(kVolcado.indexOf("  PRIMARY KEY (`Codigo`)")), false},
      {"cut inside a trigger", kVolcado.left(kVolcado.indexOf("end \n")), false},
      {"empty", {}, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    for (int trozo : {1, 5, 1 << 20}) {
      FiltroVolcadoAlojado f(QStringLiteral("p_"));
      // Only completeness is compared, since this filter renames and holds back parts of even a
      // good dump, so its output differs from its input.
      EXPECT_EQ(filtrar(f, c.texto, trozo).completo, c.completo) << trozo;
    }
  }
}

}  // namespace
