// Reading the fields' popup file.
#include <gtest/gtest.h>

#include "ayuda/TextosEmergentes.h"

TEST(TextosEmergentes, TopicsAndTheirTexts) {
  const QByteArray archivo =
      "Notas antes del primer tema: no cuentan.\r\n"
      ".topic 1\r\n"
      "\r\n"
      "  Código del registro.  \r\n"
      "Segunda línea.\r\n"
      "\r\n"
      ".topic abc\r\n"
      "sin número: no cuenta\r\n"
      ".TOPIC 20\n"
      "Mayúsculas también.\n"
      ".topical 3\n"
      "sigue siendo texto del 20\n"
      ".topic 21\n";
  const auto t = TextosEmergentes::Leer(archivo);
  EXPECT_EQ(t.size(), 3);
  EXPECT_EQ(t.value(1), QStringLiteral("Código del registro.\nSegunda línea."));
  EXPECT_EQ(t.value(20), QStringLiteral("Mayúsculas también.\n.topical 3\nsigue siendo texto del 20"));
  EXPECT_TRUE(t.contains(21));
  EXPECT_TRUE(t.value(21).isEmpty());
  EXPECT_TRUE(TextosEmergentes::Leer(QByteArray()).isEmpty());
}
