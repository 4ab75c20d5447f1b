// What a restore sends to the mariadb client: the dump's definers gone,
// its views made for their readers' rights, its rows untouched, whatever
// the pieces it arrives in; and whether the dump reached its last line.
#include <gtest/gtest.h>

#include <QList>

#include "FiltroVolcado.h"

namespace {

// Feeds a dump to the filter in consecutive pieces and compares the joined output with the
// expected text. A new filter serves each run: Filtrar takes the pieces in order, Terminar hands
// over what was still held back, and Completo is asked after that. The tests repeat each text with
// several piece sizes, so a result that depends on where a piece ends shows up as a difference.
// The piece size must be above zero, or the loop would not advance.
QByteArray filtrarEnTrozos(const QByteArray& texto, int trozo, bool* completo = nullptr) {
  FiltroVolcado f;
  QByteArray salida;
  // The last piece is cut to what is left: 10 bytes in pieces of 7 go as 7 and 3.
  for (qsizetype i = 0; i < texto.size(); i += trozo)
    salida += f.Filtrar(texto.constData() + i, qMin<qsizetype>(trozo, texto.size() - i));
  salida += f.Terminar();
  if (completo) *completo = f.Completo();
  return salida;
}

TEST(FiltroVolcado, DefinersGoAndRowsStayAsTheyCame) {
  struct Caso {
    const char* nombre;
    QByteArray entrada, salida;
  };
  const QList<Caso> casos{
      {"trigger",
       "/*!50003 CREATE*/ /*!50017 DEFINER=`root`@`localhost`*/ /*!50003 TRIGGER t_RWVS BEFORE UPDATE ON t FOR EACH "
       "ROW SET NEW.a = 'DEFINER=`x`@`y`' */;;\n",
       "/*!50003 CREATE*/ /*!50017 */ /*!50003 TRIGGER t_RWVS BEFORE UPDATE ON t FOR EACH ROW SET NEW.a = "
       "'DEFINER=`x`@`y`' */;;\n"},
      {"view of a login with a back quote in its name",
       "/*!50013 DEFINER=`ad``min`@`%` SQL SECURITY DEFINER */\n", "/*!50013  SQL SECURITY INVOKER */\n"},
      {"routine", "/*!50003 CREATE*/ /*!50020 DEFINER=`velmora`@`localhost`*/ /*!50003 PROCEDURE p() SELECT 1 */;;\n",
       "/*!50003 CREATE*/ /*!50020 */ /*!50003 PROCEDURE p() SELECT 1 */;;\n"},
      {"a row that holds the same text",
       "INSERT INTO `Notas` VALUES (1,'/*!50017 DEFINER=`root`@`localhost`*/ SQL SECURITY DEFINER');\n",
       "INSERT INTO `Notas` VALUES (1,'/*!50017 DEFINER=`root`@`localhost`*/ SQL SECURITY DEFINER');\n"},
      {"a line of a trigger's body", "  SET x = 'DEFINER=`a`@`b`';\n", "  SET x = 'DEFINER=`a`@`b`';\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Pieces of 1 split every keyword and quoted name; 4096 is longer than each text here, so it
    // arrives whole.
    for (int trozo : {1, 2, 7, 4096}) {
      SCOPED_TRACE(trozo);
      EXPECT_EQ(filtrarEnTrozos(c.entrada, trozo), c.salida);
    }
  }
}

TEST(FiltroVolcado, OnlyADumpThatReachesItsLastLineIsComplete) {
  const QByteArray dump = "-- MariaDB dump\n/*!40101 SET NAMES utf8mb4 */;\nINSERT INTO `t` VALUES (1);\n\n"
                          "-- Dump completed on 2026-01-02 10:11:12\n";
  struct Caso {
    const char* nombre;
    QByteArray texto;
    bool completo;
  };
  for (const Caso& c : {Caso{"whole", dump, true}, Caso{"without its last line end", dump.chopped(1), true},
                        Caso{"followed by blank lines", dump + "\n\n", true},
                        Caso{"cut before the last line", dump.left(dump.indexOf("-- Dump")), false},
                        Caso{"cut inside a row", dump.left(dump.indexOf("(1)")), false}, Caso{"empty", {}, false}}) {
    SCOPED_TRACE(c.nombre);
    for (int trozo : {1, 5, 4096}) {
      // Starts as the opposite of the expected answer, so a helper that never wrote it would fail
      // the check.
      bool completo = !c.completo;
      // There is no definer in these texts, so even a cut one must come out byte for byte, its
      // unfinished last line included.
      EXPECT_EQ(filtrarEnTrozos(c.texto, trozo, &completo), c.texto);
      EXPECT_EQ(completo, c.completo) << trozo;
    }
  }
}

}  // namespace
