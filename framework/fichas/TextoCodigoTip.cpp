/*
 * Builds the wording of the code hint in two forms, XAML markup and a plain sentence. Fragmento
 * makes the optional piece that names the code, and both texts insert it after the word "código",
 * so an empty fragment still leaves a complete sentence.
 */
#include "fichas/TextoCodigoTip.h"

#include "texto/cStringBuilder.h"

QString TextoCodigoTip::Fragmento(const QString& nombre) {
  if (nombre.isEmpty()) return {};
  // The leading space belongs to the fragment because TextoPlano joins it straight onto "código";
  // with an empty name no stray space is left.
  return QStringLiteral(" de \"") + nombre + QLatin1Char('"');
}

QString TextoCodigoTip::TextoTipCodigo(const QString& fragmento) {
  cStringBuilder sb;
  // The order matters: StaticResource finds only keys already read, so Texto comes before the
  // styles based on it, and the resources before the Border.
  sb.Append(QStringLiteral(
      "<Page xmlns='http://schemas.microsoft.com/winfx/2006/xaml/presentation' "
      "xmlns:x='http://schemas.microsoft.com/winfx/2006/xaml'>"
      "<Page.Resources><Style x:Key='Borde'><Setter Property='Border.CornerRadius' Value='12'/>"
      "<Setter Property='Border.Padding' Value='10, 10, 10, 10'/><Setter Property='Border.BorderBrush' "
      "Value='#747474'/><Setter Property='Border.BorderThickness' Value='1, 1, 1, 1'/></Style>"
      "<Style x:Key='PanelApuntes'><Setter Property='StackPanel.Margin' Value='15,0,0,0' /></Style>"
      "<Style x:Key='Texto'><Setter Property='TextBlock.Foreground' Value='#747474' /></Style>"
      "<Style BasedOn='{StaticResource Texto}' x:Key='Titulo'><Setter Property='TextBlock.FontWeight' "
      "Value='SemiBold' /><Setter Property='TextBlock.FontSize' Value='12' /></Style>"
      "<Style BasedOn='{StaticResource Texto}' x:Key='Apunte'><Setter Property='TextBlock.Margin' "
      "Value='0,5,0,0' /></Style></Page.Resources>"
      "<Border Style='{StaticResource Borde}' HorizontalAlignment='Left' VerticalAlignment='Top'>"));
  sb.Append(QStringLiteral("<TextBlock Style='{StaticResource Texto}' TextWrapping='Wrap'>"));
  sb.Append(QStringLiteral("Teclee un <Bold>código "));
  sb.Append(fragmento);
  sb.Append(QStringLiteral("</Bold> y pulse <Italic>ENTER</Italic><LineBreak />"));
  sb.Append(QStringLiteral(
      "O si prefiere pulse <Italic>BARRA ESPACIADORA</Italic> para buscar y mostrar una lista..."));
  sb.Append(QStringLiteral("</TextBlock>"));
  // Closes the Border and Page that the first piece left open.
  sb.Append(QStringLiteral("</Border></Page>"));
  return sb.ToString();
}

QString TextoCodigoTip::TextoPlano(const QString& fragmento) {
  return QStringLiteral("Teclee un código") + fragmento +
         QStringLiteral(" y pulse ENTER. O si prefiere pulse BARRA ESPACIADORA para buscar y mostrar una lista...");
}
