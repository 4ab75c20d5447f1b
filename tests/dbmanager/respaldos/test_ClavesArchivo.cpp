// The exchanged archives' passwords: settings of the computer with the
// values every installation has used as their defaults, never stored in
// the clear.
#include <gtest/gtest.h>

#include <QVariant>

#include "ClavesArchivo.h"
#include "EntornoTemporal.h"
#include "EstadoDBCnxManager.h"
#include "clsZelVuzazir.h"

// Takes two text settings through one cycle: read the default, write a value, read it back, look
// at the raw stored text, then clear it. Each row of the table drives one setting through function
// pointers to its reader and writer.
class ClavesArchivoPrueba : public PruebaConEntorno {};

TEST_F(ClavesArchivoPrueba, DefaultsUntilSetAndSealedWhenSet) {
  struct Caso {
    const char* nombre;
    QString (*leer)();
    void (*escribir)(const QString&);
    const char* valor;
    const char* predeterminada;
  };
  // Reader and writer share one name; the pointer type of the field being filled picks the
  // overload.
  for (const Caso& c : {Caso{"Clave Paquete Transporte", &ClavesArchivo::ClavePaqueteTransporte,
                             &ClavesArchivo::ClavePaqueteTransporte, "Paquete2027", "Tesmik4863"},
                        Caso{"Clave Plantilla Contenido", &ClavesArchivo::ClavePlantillaContenido,
                             &ClavesArchivo::ClavePlantillaContenido, "OtraPlantilla", "Pelu7Rask0Vimb2Ote"}}) {
    SCOPED_TRACE(c.nombre);
    EXPECT_EQ(c.leer(), QString::fromLatin1(c.predeterminada));
    c.escribir(QString::fromLatin1(c.valor));
    EXPECT_EQ(c.leer(), QString::fromLatin1(c.valor));
    QVariant v;
    // Reads the stored text past the accessors. It must be non-empty too, since an empty text
    // would also pass the check that the value is not in it.
    EstadoDBCnxManager::actual().Vuzazir().Registro_GetValor(QStringLiteral("Archivos"), QString::fromLatin1(c.nombre), v,
                                                             eCadena, QString());
    EXPECT_FALSE(v.toString().isEmpty());
    EXPECT_FALSE(v.toString().contains(QString::fromLatin1(c.valor)));
    // Writing a null string takes the setting back to its default.
    c.escribir(QString());
    EXPECT_EQ(c.leer(), QString::fromLatin1(c.predeterminada));
  }
}
