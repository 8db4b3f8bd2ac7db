var
  Count: Integer;

procedure Main;
var
  i: Integer;
  s: string;
begin
  s := '';
  for i := 1 to 3 do
    s := s + IntToStr(i) + #13#10;
  if Length(s) > 3 then
    Count := Count + 1
  else
    Count := 0;
  case Count of
    1: s := GetNumText('TH', 1234.5);
    2: s := FormatDateEx('en', 45292.5);
  end;
  while Count < 5 do
    Count := Count + 1;
  s := WrapText('12/3 Moo 4, Bang Rak, Bangkok 10500', 15) + FloatToStr(FRound(2.345, 2));
end;
