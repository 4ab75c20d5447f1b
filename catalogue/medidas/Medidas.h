#pragma once
#include <QString>
#include <QStringList>

#include "numeros/Monto.h"

class clsDB;

// The content units an item declares its net content in (a bottle of 750
// "ml", a bag of 1 "kg"), their codes and the fixed factors between units
// of one family, and the re-expression of a content as a fraction of the
// declared one (50 ml out of a bottle of 1 l is 0.05 of it).
class Medidas {
 public:
  // Codes of the content units; any text not listed (case counts: "ML" is
  // not "ml") is a plain count.
  enum Codigo { Unidad = 0, Litro, Onza, Mililitro, Kilo, Libra, Gramo, Miligramo, kNumeroCodigos };

  // The eight unit texts in the order every unit list shows them.
  static const QStringList& Textos();
  static int CodigoMedida(const QString& texto);
  // How many "a" units one "de" unit holds; 0 when the two units have no
  // factor between them (other families, a plain count, or a pair the
  // table lacks such as kg and mg).
  static double Factor(int de, int a);

  // The new content as a fraction of the declared one, rounded to four
  // decimals (half to even); 0 when there is none. etiqueta gets the new
  // content's label ("750ml") whenever a factor is looked for; with a
  // declared amount of 0 it is left as it was.
  static Monto FactorReexpresion(const QString& unidadDeclarada, const Monto& declarado, const QString& unidadNueva,
                                 const Monto& nuevo, QString& etiqueta);

  // An item's description and declared content. 1 read and the item has a
  // content (a unit and an amount above 0); 0 no such item or no content;
  // -1 the reading failed (the database object told the user).
  struct ContenidoItem {
    QString descripcion;
    Monto contenido;
    QString rotulo;
  };
  static int LeerContenidoItem(clsDB& db, const QString& idItem, ContenidoItem& c);
};
